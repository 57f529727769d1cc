#include <VoxmereFormats/QbReader.h>

#include "ByteReader.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace VoxmereFormats {

namespace {

    using VostrelCore::Utils::throwRuntimeException;

    // Words of the compressed form: a run (its count, then its colour follow) and the end of a slice.
    constexpr std::uint32_t runFlag = 2;
    constexpr std::uint32_t sliceEndFlag = 6;
    // Every matrix of the scene's cells fits across twice the cells on either side of 0.
    constexpr std::int64_t sizeLimit = 2 * VoxmereScene::cellLimit + 1;
    // A model for every number a scene can give one.
    constexpr std::int64_t modelLimit = 65536;

    struct Header {
        bool blueFirst;
        bool rightHanded;
        bool compressed;
        std::int32_t matrices;
    };

    std::int32_t flag(ByteReader& reader, const char* name)
    {
        const std::int32_t value = reader.int32();
        if (value != 0 && value != 1) {
            throwRuntimeException(std::string(name) + " " + std::to_string(value) + " at byte "
                                  + std::to_string(reader.position() - 4) + " is neither 0 nor 1");
        }
        return value;
    }

    class Matrices {
    public:
        Matrices(std::string_view bytes, std::int64_t mostCubes)
            : reader(bytes, "the file")
            , mostCubes(mostCubes)
        {
        }

        SceneReading read()
        {
            reader.int32(); // The version: 1.1.0.0 in every file seen, and nothing in it tells the layout apart.
            header.blueFirst = flag(reader, "the colour format");
            header.rightHanded = flag(reader, "the z-axis orientation");
            header.compressed = flag(reader, "the compression flag");
            flag(reader, "the visibility mask flag");
            header.matrices = reader.count(modelLimit, "the matrix count");
            for (std::int32_t index = 0; index < header.matrices; index++) {
                // goxel counts a layer it leaves out; a file that ends where a matrix would start lacks nothing else.
                if (reader.atEnd()) {
                    result.notes.push_back("The header counts " + std::to_string(header.matrices)
                                           + " matrices and the file holds " + std::to_string(index));
                    break;
                }
                readMatrix(index);
            }
            if (!reader.atEnd()) {
                result.notes.push_back(std::to_string(reader.remaining())
                                       + " bytes after the last matrix are left out");
            }
            if (sharedCells) {
                result.notes.push_back(std::to_string(sharedCells)
                                       + " voxels fall into cells that earlier voxels fill and are left out");
            }
            return std::move(result);
        }

    private:
        void readMatrix(std::int32_t index)
        {
            const std::size_t start = reader.position();
            const std::string name(reader.text(reader.byte()));
            const std::string place
                = "matrix " + std::to_string(index) + " (\"" + name + "\", at byte " + std::to_string(start) + ")";
            std::array<std::int64_t, 3> size {};
            for (auto& extent : size) {
                extent = reader.count(sizeLimit, ("the size in " + place).c_str());
            }
            std::array<std::int64_t, 3> position {};
            for (auto& value : position) {
                value = reader.int32();
            }
            checkCells(size, position, place);
            VoxmereScene::Model matrixModel { .name = name, .translation = cellOf(position, {}) };
            if (index == 0) {
                // The scene's first model is there before any matrix.
                result.scene.changeModel(matrixModel);
            } else {
                model = result.scene.addModel(std::move(matrixModel));
            }
            if (header.compressed) {
                readRuns(size, position, place);
            } else {
                readVoxels(size, position, place);
            }
        }

        // The scene's cell of the matrix's voxel at offset from the matrix's position.
        VoxmereScene::Cell cellOf(const std::array<std::int64_t, 3>& position,
                                  const std::array<std::int64_t, 3>& offset) const
        {
            const std::int64_t z = position[2] + offset[2];
            return { static_cast<int>(position[0] + offset[0]), static_cast<int>(position[1] + offset[1]),
                     static_cast<int>(header.rightHanded ? -z - 1 : z) };
        }

        static void checkCells(const std::array<std::int64_t, 3>& size, const std::array<std::int64_t, 3>& position,
                               const std::string& place)
        {
            for (int axis = 0; axis < 3; axis++) {
                const std::int64_t last = position[axis] + std::max<std::int64_t>(size[axis], 1);
                if (position[axis] < -VoxmereScene::cellLimit || last > VoxmereScene::cellLimit) {
                    throwRuntimeException(place + " reaches beyond cell " + std::to_string(VoxmereScene::cellLimit)
                                          + " on an axis");
                }
            }
        }

        void readVoxels(const std::array<std::int64_t, 3>& size, const std::array<std::int64_t, 3>& position,
                        const std::string& place)
        {
            // A matrix of no voxels, however long its other sides: walking them would take for ever.
            if (size[0] == 0 || size[1] == 0 || size[2] == 0) {
                return;
            }
            // Checked a factor at a time: the product of three sizes overflows.
            const auto words = static_cast<std::int64_t>(reader.remaining() / 4);
            if (size[0] * size[1] > words || (size[0] * size[1] > 0 && size[2] > words / (size[0] * size[1]))) {
                throwRuntimeException(place + " is " + std::to_string(size[0]) + " by " + std::to_string(size[1])
                                      + " by " + std::to_string(size[2]) + " voxels, more than the "
                                      + std::to_string(words) + " the file holds after it");
            }
            for (std::int64_t z = 0; z < size[2]; z++) {
                for (std::int64_t y = 0; y < size[1]; y++) {
                    for (std::int64_t x = 0; x < size[0]; x++) {
                        const std::string_view voxel = reader.text(4);
                        if (voxel[3] != 0) {
                            countCubes(1, place);
                            placeVoxel(position, { x, y, z }, voxel);
                        }
                    }
                }
            }
        }

        void readRuns(const std::array<std::int64_t, 3>& size, const std::array<std::int64_t, 3>& position,
                      const std::string& place)
        {
            const std::int64_t sliceSize = size[0] * size[1];
            for (std::int64_t z = 0; z < size[2]; z++) {
                std::int64_t at = 0;
                for (;;) {
                    const std::string_view word = reader.text(4);
                    const std::uint32_t value = wordValue(word);
                    if (value == sliceEndFlag) {
                        break;
                    }
                    std::int64_t count = 1;
                    std::string_view voxel = word;
                    if (value == runFlag) {
                        count = static_cast<std::uint32_t>(reader.int32());
                        voxel = reader.text(4);
                    }
                    if (count > sliceSize - at) {
                        throwRuntimeException(place + ": a run at byte " + std::to_string(reader.position() - 4)
                                              + " goes past the end of slice " + std::to_string(z));
                    }
                    if (voxel[3] == 0) {
                        at += count;
                        continue;
                    }
                    countCubes(count, place);
                    for (const std::int64_t end = at + count; at < end; at++) {
                        placeVoxel(position, { at % size[0], at / size[0], z }, voxel);
                    }
                }
            }
        }

        static std::uint32_t wordValue(std::string_view word)
        {
            std::uint32_t value = 0;
            for (int index = 3; index >= 0; index--) {
                value = (value << 8) | static_cast<std::uint8_t>(word[static_cast<std::size_t>(index)]);
            }
            return value;
        }

        // Before the cubes are made: a run of a few bytes may stand for billions.
        void countCubes(std::int64_t count, const std::string& place)
        {
            placed += count;
            if (placed > mostCubes) {
                throwRuntimeException(place + " brings the cubes past " + std::to_string(mostCubes));
            }
        }

        // A voxel that is not empty.
        void placeVoxel(const std::array<std::int64_t, 3>& position, const std::array<std::int64_t, 3>& offset,
                        std::string_view voxel)
        {
            const auto channel = [&](std::size_t index) { return static_cast<std::uint8_t>(voxel[index]); };
            const VoxmereScene::Color color { channel(header.blueFirst ? 2 : 0), channel(1),
                                              channel(header.blueFirst ? 0 : 2) };
            if (!result.scene.placeInModel({ cellOf(position, offset), color }, model)) {
                sharedCells++;
            }
        }

        ByteReader reader;
        // A run of a few bytes must not make a scene of any size.
        std::int64_t mostCubes;
        Header header {};
        SceneReading result;
        VoxmereScene::ModelId model = VoxmereScene::Model::first;
        std::int64_t placed = 0;
        std::int64_t sharedCells = 0;
    };

} // namespace

SceneReading QbReader::read(std::string_view bytes, std::int64_t mostCubes)
{
    try {
        return Matrices(bytes, mostCubes).read();
    } catch (const std::runtime_error& error) {
        throwRuntimeException(std::string("Not a readable .qb file: ") + error.what());
    }
}

} // namespace VoxmereFormats
