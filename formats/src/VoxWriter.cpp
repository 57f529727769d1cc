/*
 * Writes a scene as the bytes of a .vox file. The cubes yield a palette and are split into models
 * of at most 256 cells a side; then the chunks of the models, the scene graph and the palette are
 * written as children of MAIN. The three parts depend on each other: voxels hold the palette's
 * one-based indexes, and shapes name models by their position in the vector, so it must not be
 * reordered between the steps. Colours that had to change are reported in a note.
 */
#include <VoxmereFormats/VoxPalette.h>
#include <VoxmereFormats/VoxWriter.h>

#include "VoxAxes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace VoxmereFormats {

namespace {

    constexpr std::int64_t modelSide = 256;

    // Both corners are inclusive and in the file's axes, and the voxels are offsets from lowest.
    struct Model {
        VoxCell lowest;
        VoxCell highest;
        std::vector<std::array<std::uint8_t, 4>> voxels;
    };

    // The scene in blocks of 256 cells a side from its lowest corner, each block's cubes a model, the blocks in
    // the order of their corners and the cubes of each in the scene's order.
    std::vector<Model> splitIntoModels(const std::vector<VoxmereScene::Cube>& cubes, const VoxPalette& palette)
    {
        // Starts at the largest value so that the first cube replaces it. Without cubes it stays
        // there, but then blockOf is not called either.
        VoxCell lowest { std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(),
                         std::numeric_limits<std::int64_t>::max() };
        for (const VoxmereScene::Cube& cube : cubes) {
            const VoxCell cell = toVox(cube.cell);
            for (int axis = 0; axis < 3; axis++) {
                lowest[axis] = std::min(lowest[axis], cell[axis]);
            }
        }
        const auto blockOf = [&](const VoxCell& cell) {
            VoxCell block {};
            for (int axis = 0; axis < 3; axis++) {
                // No cell is below lowest, so the division rounds down as needed. With lowest at
                // -10, cell 245 is in block 0 (255 / 256) and cell 246 in block 1.
                block[axis] = (cell[axis] - lowest[axis]) / modelSide;
            }
            return block;
        };
        // A scene has few blocks: each is bounded and counted first, then filled without growing.
        struct Block {
            Model model;
            std::size_t cubes = 0;
        };
        // The key is the block's number on each axis. An ordered map makes the order of the models
        // depend on the scene alone.
        std::map<VoxCell, Block> blocks;
        for (const VoxmereScene::Cube& cube : cubes) {
            const VoxCell cell = toVox(cube.cell);
            // A new block begins with both corners at its first cell; an existing one is left as
            // it is.
            Block& block = blocks.try_emplace(blockOf(cell), Block { { cell, cell, {} } }).first->second;
            for (int axis = 0; axis < 3; axis++) {
                block.model.lowest[axis] = std::min(block.model.lowest[axis], cell[axis]);
                block.model.highest[axis] = std::max(block.model.highest[axis], cell[axis]);
            }
            block.cubes++;
        }
        for (auto& [corner, block] : blocks) {
            block.model.voxels.reserve(block.cubes);
        }
        for (const VoxmereScene::Cube& cube : cubes) {
            const VoxCell cell = toVox(cube.cell);
            Model& model = blocks.find(blockOf(cell))->second.model;
            // The bounds must be final before this pass, as each offset is taken from lowest. Both
            // cells lie in one block of 256 a side, so the offset is 0 to 255 and fits a byte.
            model.voxels.push_back({ static_cast<std::uint8_t>(cell[0] - model.lowest[0]),
                                     static_cast<std::uint8_t>(cell[1] - model.lowest[1]),
                                     static_cast<std::uint8_t>(cell[2] - model.lowest[2]),
                                     palette.indexOf(cube.color) });
        }
        std::vector<Model> models;
        models.reserve(blocks.size());
        for (auto& [corner, block] : blocks) {
            models.push_back(std::move(block.model));
        }
        return models;
    }

    // Little-endian chunks.
    class ChunkWriter {
    public:
        void int32(std::int64_t value)
        {
            // Going through unsigned bits gives negative numbers their two's complement form: -1
            // is written as four bytes FF. Shifting makes the byte order independent of the
            // machine.
            const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
            for (int shift = 0; shift < 32; shift += 8) {
                bytes += static_cast<char>((bits >> shift) & 0xFF);
            }
        }
        void byte(std::uint8_t value) { bytes += static_cast<char>(value); }
        void text(const std::string& value)
        {
            // The size counts bytes, and no terminating zero follows the text.
            int32(static_cast<std::int64_t>(value.size()));
            bytes += value;
        }
        // id, then content and children as written by the functions.
        template <typename Content, typename Children> void chunk(const char* id, Content content, Children children)
        {
            bytes += id;
            // A position, not a pointer, since the string may move as it grows. The two zeros hold
            // the place of the sizes, which are known only after the parts are written.
            const std::size_t sizes = bytes.size();
            int32(0);
            int32(0);
            content();
            const std::size_t contentEnd = bytes.size();
            children();
            // The 8 bytes of the two size fields lie between sizes and the content. For an XYZI
            // chunk of one voxel contentEnd is sizes + 16, which gives 8: the count and four
            // bytes.
            patch(sizes, contentEnd - sizes - 8);
            patch(sizes + 4, bytes.size() - contentEnd);
        }
        template <typename Content> void chunk(const char* id, Content content)
        {
            chunk(id, content, [] {});
        }

        std::string bytes;

    private:
        void patch(std::size_t at, std::size_t value)
        {
            // Overwrites four bytes that are already there; at must leave room for them.
            for (int shift = 0; shift < 32; shift += 8) {
                bytes[at + static_cast<std::size_t>(shift / 8)] = static_cast<char>((value >> shift) & 0xFF);
            }
        }
    };

    // The corners are inclusive, so a model of a single cell has extent 1.
    std::int64_t extent(const Model& model, int axis) { return model.highest[axis] - model.lowest[axis] + 1; }

    void writeModels(ChunkWriter& writer, const std::vector<Model>& models)
    {
        for (const Model& model : models) {
            // Each SIZE stands directly before its XYZI, the pairing that VoxFileParser demands.
            writer.chunk("SIZE", [&] {
                for (int axis = 0; axis < 3; axis++) {
                    writer.int32(extent(model, axis));
                }
            });
            writer.chunk("XYZI", [&] {
                writer.int32(static_cast<std::int64_t>(model.voxels.size()));
                // Each voxel is its four bytes in file order.
                static_assert(sizeof(model.voxels[0]) == 4);
                writer.bytes.append(reinterpret_cast<const char*>(model.voxels.data()), 4 * model.voxels.size());
            });
        }
    }

    // A root transform over one group that holds a transform and a shape for every model; a model's centre
    // stands at its transform's translation.
    void writeSceneGraph(ChunkWriter& writer, const std::vector<Model>& models)
    {
        // Writes a transform node without attributes and with a single frame. An empty translation
        // gives a frame without attributes, as the root has.
        const auto transform
            = [&](std::int32_t id, std::int32_t child, std::int32_t layer, const std::string& translation) {
                  writer.chunk("nTRN", [&] {
                      writer.int32(id);
                      writer.int32(0);
                      writer.int32(child);
                      writer.int32(-1);
                      writer.int32(layer);
                      writer.int32(1);
                      writer.int32(translation.empty() ? 0 : 1);
                      if (!translation.empty()) {
                          writer.text("_t");
                          writer.text(translation);
                      }
                  });
              };
        transform(0, 1, -1, "");
        writer.chunk("nGRP", [&] {
            writer.int32(1);
            writer.int32(0);
            writer.int32(static_cast<std::int64_t>(models.size()));
            for (std::size_t model = 0; model < models.size(); model++) {
                // Node ids are fixed in advance: 0 is the root, 1 the group, and model i has 2 +
                // 2i for its transform and 3 + 2i for its shape. Model 1 gets 4 and 5. The loop
                // below must use the same numbers.
                writer.int32(static_cast<std::int64_t>(2 + 2 * model));
            }
        });
        for (std::size_t index = 0; index < models.size(); index++) {
            const Model& model = models[index];
            std::string translation;
            for (int axis = 0; axis < 3; axis++) {
                // Matches the pivot at floor(size / 2) that VoxReader uses. With lowest 5 and
                // extent 3 the translation is 6; reading puts cell 0 at (2 * 6 - 1) / 2 rounded
                // down, which is 5 again.
                translation += (axis ? " " : "") + std::to_string(model.lowest[axis] + extent(model, axis) / 2);
            }
            const auto id = static_cast<std::int32_t>(2 + 2 * index);
            transform(id, id + 1, 0, translation);
            writer.chunk("nSHP", [&] {
                writer.int32(id + 1);
                writer.int32(0);
                writer.int32(1);
                // The model's position among the SIZE and XYZI pairs, so writeModels must write
                // the same vector in the same order.
                writer.int32(static_cast<std::int64_t>(index));
                writer.int32(0);
            });
        }
    }

    void writePalette(ChunkWriter& writer, const VoxPalette& palette)
    {
        writer.chunk("RGBA", [&] {
            // Entry i is colour index i + 1, as readPalette takes it. The chunk has 256 entries
            // whatever the number of colours, so the rest are filled with the default colour.
            for (std::size_t entry = 0; entry < 256; entry++) {
                const VoxmereScene::Color color
                    = entry < palette.colors().size() ? palette.colors()[entry] : VoxmereScene::Color {};
                writer.byte(color.red);
                writer.byte(color.green);
                writer.byte(color.blue);
                writer.byte(255);
            }
        });
    }

} // namespace

VoxWriting VoxWriter::write(const VoxmereScene::Scene& scene)
{
    // Taken once, so that the palette and the models are built from the same cubes in the same
    // order.
    const std::vector<VoxmereScene::Cube> cubes = scene.cubes();
    const VoxPalette palette(cubes);
    std::vector<Model> models = splitIntoModels(cubes, palette);
    // An empty scene still gets one model, a single cell without voxels. Equal corners give it
    // extent 1 on each axis, as the parser refuses a size of 0.
    if (models.empty()) {
        models.push_back({ { 0, 0, 0 }, { 0, 0, 0 }, {} });
    }

    ChunkWriter writer;
    // Four bytes a cube, and room for the chunks of the models, the scene graph and the palette.
    writer.bytes.reserve(4 * cubes.size() + 256 * models.size() + 2048);
    writer.bytes = "VOX ";
    writer.int32(200);
    writer.chunk(
        "MAIN", [] {},
        [&] {
            writeModels(writer, models);
            writeSceneGraph(writer, models);
            writePalette(writer, palette);
        });

    VoxWriting writing { std::move(writer.bytes), {} };
    // Counts cubes, not colours: one dropped colour on 40 cubes adds 40.
    if (palette.changedCubes()) {
        writing.notes.push_back("The scene has " + std::to_string(palette.distinctColors())
                                + " colours and a .vox palette holds 255: " + std::to_string(palette.changedCubes())
                                + " cubes changed to the nearest palette colour");
    }
    return writing;
}

} // namespace VoxmereFormats
