#include <VoxmereFormats/VoxPalette.h>
#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include "VoxAxes.h"
#include "VoxChunkWriter.h"
#include "VoxFileRewriter.h"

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

    struct WrittenModel {
        VoxCell lowest;
        VoxCell highest;
        std::vector<std::array<std::uint8_t, 4>> voxels;
    };

    // The scene in blocks of 256 cells a side from its lowest corner, each block's cubes a model, the blocks in
    // the order of their corners and the cubes of each in the scene's order.
    std::vector<WrittenModel> splitIntoModels(const std::vector<VoxmereScene::Cube>& cubes, const VoxPalette& palette)
    {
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
                block[axis] = (cell[axis] - lowest[axis]) / modelSide;
            }
            return block;
        };
        // A scene has few blocks: each is bounded and counted first, then filled without growing.
        struct Block {
            WrittenModel model;
            std::size_t cubes = 0;
        };
        std::map<VoxCell, Block> blocks;
        for (const VoxmereScene::Cube& cube : cubes) {
            const VoxCell cell = toVox(cube.cell);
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
            WrittenModel& model = blocks.find(blockOf(cell))->second.model;
            model.voxels.push_back({ static_cast<std::uint8_t>(cell[0] - model.lowest[0]),
                                     static_cast<std::uint8_t>(cell[1] - model.lowest[1]),
                                     static_cast<std::uint8_t>(cell[2] - model.lowest[2]),
                                     palette.indexOf(cube.color) });
        }
        std::vector<WrittenModel> models;
        models.reserve(blocks.size());
        for (auto& [corner, block] : blocks) {
            models.push_back(std::move(block.model));
        }
        return models;
    }

    std::int64_t extent(const WrittenModel& model, int axis) { return model.highest[axis] - model.lowest[axis] + 1; }

    void writeModels(VoxChunkWriter& writer, const std::vector<WrittenModel>& models)
    {
        for (const WrittenModel& model : models) {
            writer.model({ extent(model, 0), extent(model, 1), extent(model, 2) }, model.voxels);
        }
    }

    // A root transform over one group that holds a transform and a shape for every model; a model's centre
    // stands at its transform's translation.
    void writeSceneGraph(VoxChunkWriter& writer, const std::vector<WrittenModel>& models)
    {
        writer.node(0, voxTransform(1, -1, {}));
        std::vector<std::int32_t> children;
        for (std::size_t model = 0; model < models.size(); model++) {
            children.push_back(static_cast<std::int32_t>(2 + 2 * model));
        }
        writer.node(1, voxNode(Node::Kind::group, std::move(children)));
        for (std::size_t index = 0; index < models.size(); index++) {
            const WrittenModel& model = models[index];
            std::string translation;
            for (int axis = 0; axis < 3; axis++) {
                translation += (axis ? " " : "") + std::to_string(model.lowest[axis] + extent(model, axis) / 2);
            }
            const auto id = static_cast<std::int32_t>(2 + 2 * index);
            writer.node(id, voxTransform(id + 1, 0, { { "_t", translation } }));
            writer.node(id + 1, voxNode(Node::Kind::shape, { static_cast<std::int32_t>(index) }));
        }
    }

    void writePalette(VoxChunkWriter& writer, const VoxPalette& palette)
    {
        writer.chunk("RGBA", [&] {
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

VoxWriting VoxWriter::write(const VoxmereScene::Scene& scene, std::span<const OtherPart> kept)
{
    for (const OtherPart& part : kept) {
        if (part.name == VoxReader::keptFile) {
            return VoxFileRewriter::rewrite(scene, part.text);
        }
    }
    const std::vector<VoxmereScene::Cube> cubes = scene.cubes();
    const VoxPalette palette(cubes);
    std::vector<WrittenModel> models = splitIntoModels(cubes, palette);
    if (models.empty()) {
        models.push_back({ { 0, 0, 0 }, { 0, 0, 0 }, {} });
    }

    VoxChunkWriter writer;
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
    if (palette.changedCubes()) {
        writing.notes.push_back("The scene has " + std::to_string(palette.distinctColors())
                                + " colours and a .vox palette holds 255: " + std::to_string(palette.changedCubes())
                                + " cubes changed to the nearest palette colour");
    }
    return writing;
}

} // namespace VoxmereFormats
