#include <VoxmereFormats/QbWriter.h>

#include "appendBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <tuple>
#include <unordered_map>

namespace VoxmereFormats {

namespace {

    using VoxmereScene::Cube;

    constexpr std::uint32_t runFlag = 2;
    constexpr std::uint32_t sliceEndFlag = 6;
    constexpr std::size_t longestName = 255;

    void appendWord(std::string& bytes, std::uint32_t value) { appendBytes(bytes, value); }

    // Runs of empty voxels: a single one or two take less as they are.
    void appendEmpty(std::string& bytes, std::int64_t count)
    {
        while (count >= 3) {
            const std::int64_t run = std::min<std::int64_t>(count, std::numeric_limits<std::uint32_t>::max());
            appendWord(bytes, runFlag);
            appendWord(bytes, static_cast<std::uint32_t>(run));
            appendWord(bytes, 0);
            count -= run;
        }
        for (; count > 0; count--) {
            appendWord(bytes, 0);
        }
    }

    // The model's cubes, sorted slice by slice, row by row, as the voxels follow each other in the file.
    void appendMatrix(std::string& bytes, const VoxmereScene::Model& model, std::vector<Cube> cubes)
    {
        std::array<int, 3> lowest { model.translation.x, model.translation.y, model.translation.z };
        std::array<std::int64_t, 3> size { 1, 1, 1 };
        if (!cubes.empty()) {
            std::array<int, 3> highest { cubes.front().cell.x, cubes.front().cell.y, cubes.front().cell.z };
            lowest = highest;
            for (const Cube& cube : cubes) {
                const std::array<int, 3> cell { cube.cell.x, cube.cell.y, cube.cell.z };
                for (int axis = 0; axis < 3; axis++) {
                    lowest[axis] = std::min(lowest[axis], cell[axis]);
                    highest[axis] = std::max(highest[axis], cell[axis]);
                }
            }
            for (int axis = 0; axis < 3; axis++) {
                size[axis] = std::int64_t { highest[axis] } - lowest[axis] + 1;
            }
        }
        const std::string name = model.name.substr(0, longestName);
        bytes += static_cast<char>(name.size());
        bytes += name;
        for (const std::int64_t extent : size) {
            appendWord(bytes, static_cast<std::uint32_t>(extent));
        }
        for (const int value : lowest) {
            appendBytes(bytes, std::int32_t { value });
        }
        std::sort(cubes.begin(), cubes.end(), [](const Cube& one, const Cube& other) {
            return std::tie(one.cell.z, one.cell.y, one.cell.x) < std::tie(other.cell.z, other.cell.y, other.cell.x);
        });
        const std::int64_t sliceSize = size[0] * size[1];
        auto next = cubes.begin();
        for (std::int64_t z = 0; z < size[2]; z++) {
            std::int64_t at = 0;
            for (; next != cubes.end() && next->cell.z - lowest[2] == z; ++next) {
                const std::int64_t index
                    = (std::int64_t { next->cell.y } - lowest[1]) * size[0] + (next->cell.x - lowest[0]);
                appendEmpty(bytes, index - at);
                bytes += { static_cast<char>(next->color.red), static_cast<char>(next->color.green),
                           static_cast<char>(next->color.blue), static_cast<char>(0xff) };
                at = index + 1;
            }
            appendEmpty(bytes, sliceSize - at);
            appendWord(bytes, sliceEndFlag);
        }
    }

    void noteCount(std::vector<std::string>& notes, std::size_t count, const std::string& what)
    {
        if (count) {
            notes.push_back(std::to_string(count) + " " + what);
        }
    }

} // namespace

QbWriting QbWriter::write(const VoxmereScene::Scene& scene)
{
    const auto& models = scene.models();
    std::unordered_map<VoxmereScene::ModelId, std::size_t> positions;
    for (std::size_t position = 0; position < models.size(); position++) {
        positions[models[position].id] = position;
    }
    std::vector<std::vector<Cube>> cubes(models.size());
    scene.forEachCube(
        [&](const Cube& cube, VoxmereScene::ModelId model) { cubes[positions.at(model)].push_back(cube); });

    QbWriting writing;
    // Version 1.1.0.0; red first; left-handed; compressed; no visibility mask.
    writing.bytes = std::string("\x01\x01\x00\x00", 4);
    for (const std::uint32_t value : { 0u, 0u, 1u, 0u, static_cast<std::uint32_t>(models.size()) }) {
        appendWord(writing.bytes, value);
    }
    std::size_t cut = 0;
    std::size_t hidden = 0;
    for (std::size_t position = 0; position < models.size(); position++) {
        const VoxmereScene::Model& model = models[position];
        cut += model.name.size() > longestName;
        hidden += !model.shown;
        appendMatrix(writing.bytes, model, std::move(cubes[position]));
    }
    noteCount(writing.notes, cut,
              "model names are cut to the " + std::to_string(longestName) + " bytes a matrix's name holds");
    noteCount(writing.notes, hidden, "hidden models are written shown: a matrix has no hidden flag");
    return writing;
}

} // namespace VoxmereFormats
