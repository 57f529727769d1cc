#include <VoxmereFormats/VoxReader.h>

#include "VoxAxes.h"
#include "VoxFileParser.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace VoxmereFormats {

namespace {

    using VostrelCore::Utils::throwRuntimeException;

    // One full model of 256 cubes a side; a scene graph that places more is refused.
    constexpr std::int64_t placementLimit = 256 * 256 * 256;
    // Far more nodes than any file holds, but few enough to walk quickly when instances multiply the paths.
    constexpr std::int64_t visitLimit = 1 << 20;

    std::int64_t floorHalf(std::int64_t doubled) { return doubled >= 0 ? doubled / 2 : -((-doubled + 1) / 2); }

    // The models of a parsed file, put into one scene.
    class Placer {
    public:
        explicit Placer(const VoxFile& file)
            : file(file)
        {
        }

        SceneReading place()
        {
            if (file.nodes.empty()) {
                // Without a scene graph, models after the first are frames of an animation.
                if (!file.models.empty()) {
                    placeModel(file.models.front(), std::nullopt);
                }
                if (file.models.size() > 1) {
                    result.notes.push_back(std::to_string(file.models.size() - 1)
                                           + " animation frames after the first are left out");
                }
            } else {
                walkSceneGraph();
            }
            addNotes();
            return std::move(result);
        }

    private:
        // Every path from the root places what it reaches, so a model that several shapes show, or a node
        // that several parents hold, is placed once for each; only a node on its own path is refused.
        void walkSceneGraph()
        {
            struct Visit {
                std::int32_t id;
                Placement placement;
                // The walk leaves the node: its subtree is done.
                bool leaving;
            };
            std::vector<Visit> pending { { 0, {}, false } };
            std::set<std::int32_t> onPath;
            std::int64_t visits = 0;
            std::vector<std::int64_t> placements(file.models.size());
            while (!pending.empty()) {
                const Visit visit = pending.back();
                pending.pop_back();
                if (visit.leaving) {
                    onPath.erase(visit.id);
                    continue;
                }
                if (++visits > visitLimit) {
                    throwRuntimeException("the scene graph has more than " + std::to_string(visitLimit) + " paths");
                }
                const auto found = file.nodes.find(visit.id);
                if (found == file.nodes.end()) {
                    throwRuntimeException("the scene graph has no node " + std::to_string(visit.id));
                }
                if (!onPath.insert(visit.id).second) {
                    throwRuntimeException("the scene graph reaches node " + std::to_string(visit.id) + " twice");
                }
                pending.push_back({ visit.id, {}, true });
                const Node& node = found->second;
                const Placement placement = visit.placement.then(node.placement);
                for (const std::int32_t child : node.children) {
                    if (node.kind != Node::Kind::shape) {
                        pending.push_back({ child, placement, false });
                    } else if (child < 0 || static_cast<std::size_t>(child) >= file.models.size()) {
                        throwRuntimeException("node " + std::to_string(visit.id) + " shows model "
                                              + std::to_string(child) + ", but the file has "
                                              + std::to_string(file.models.size()));
                    } else {
                        placeModel(file.models[static_cast<std::size_t>(child)], placement);
                        placements[static_cast<std::size_t>(child)]++;
                    }
                }
            }
            std::int64_t instanced = 0;
            for (std::size_t model = 0; model < placements.size(); model++) {
                instanced += placements[model] > 1 ? 1 : 0;
                if (placements[model] == 0) {
                    result.notes.push_back("Model " + std::to_string(model)
                                           + " is in no shape of the scene graph and is left out");
                }
            }
            // The scene holds the cells of every copy; a .vox written from it repeats them, no longer one model.
            if (instanced) {
                result.notes.push_back(std::to_string(instanced)
                                       + " models are placed more than once: each place is read as cubes of its own");
            }
        }

        // Without a placement the model's cells are its own; with one, MagicaVoxel's pivot, the corner of
        // cell floor(size / 2), stands at the placement's translation and the model turns about it.
        void placeModel(const Model& model, const std::optional<Placement>& placement)
        {
            placed += static_cast<std::int64_t>(model.voxels.size());
            if (placed > placementLimit) {
                throwRuntimeException("the scene graph places more than " + std::to_string(placementLimit) + " cubes");
            }
            for (const auto& voxel : model.voxels) {
                if (voxel[3] == 0) {
                    emptyIndexes++;
                    continue;
                }
                VoxCell cell { voxel[0], voxel[1], voxel[2] };
                if (placement) {
                    cell = inPlace(cell, model, *placement);
                }
                placeCube(fromVoxToOurs(cell), file.palette[voxel[3]]);
            }
        }

        // Cell centres relative to the pivot are halves; doubled they stay whole.
        static VoxCell inPlace(const VoxCell& cell, const Model& model, const Placement& placement)
        {
            std::array<std::int64_t, 3> doubled {};
            for (int axis = 0; axis < 3; axis++) {
                doubled[axis] = 2 * (cell[axis] - model.size[axis] / 2) + 1;
            }
            VoxCell world {};
            for (int row = 0; row < 3; row++) {
                std::int64_t value = 2 * placement.translation[row];
                for (int column = 0; column < 3; column++) {
                    value += placement.rotation[row][column] * doubled[column];
                }
                world[row] = floorHalf(value);
            }
            return world;
        }

        void placeCube(const VoxCell& cell, VoxmereScene::Color color)
        {
            for (const std::int64_t value : cell) {
                if (value < -VoxmereScene::cellLimit || value > VoxmereScene::cellLimit) {
                    throwRuntimeException("a cube lies beyond cell " + std::to_string(VoxmereScene::cellLimit)
                                          + " on an axis");
                }
            }
            const VoxmereScene::Cube cube {
                { static_cast<int>(cell[0]), static_cast<int>(cell[1]), static_cast<int>(cell[2]) }, color
            };
            if (!result.scene.place(cube)) {
                sharedCells++;
            }
        }

        void addNotes()
        {
            if (emptyIndexes) {
                result.notes.push_back(std::to_string(emptyIndexes) + " voxels with colour index 0 are left out");
            }
            if (sharedCells) {
                result.notes.push_back(std::to_string(sharedCells)
                                       + " voxels fall into cells that earlier voxels fill and are left out");
            }
            for (std::size_t index = 0; index < file.models.size(); index++) {
                const auto& size = file.models[index].size;
                if (std::max({ size[0], size[1], size[2] }) > 256) {
                    result.notes.push_back("Model " + std::to_string(index) + " is " + std::to_string(size[0]) + " by "
                                           + std::to_string(size[1]) + " by " + std::to_string(size[2])
                                           + ": a voxel holds cells up to 255, so cells beyond have wrapped");
                }
            }
            addLeftOutNotes();
        }

        void addLeftOutNotes()
        {
            if (!file.otherChunks.empty()) {
                std::string kinds;
                for (const std::string& id : file.otherChunks) {
                    kinds += (kinds.empty() ? "" : ", ") + id;
                }
                result.notes.push_back("Chunks that the scene does not hold are left out: " + kinds);
            }
            if (file.bytesAfterMain) {
                result.notes.push_back(std::to_string(file.bytesAfterMain)
                                       + " bytes after the MAIN chunk are left out");
            }
            if (file.hiddenTransforms) {
                result.notes.push_back(std::to_string(file.hiddenTransforms) + " hidden objects are shown");
            }
            if (file.laterTransformFrames) {
                result.notes.push_back(std::to_string(file.laterTransformFrames)
                                       + " transform frames after the first are left out");
            }
        }

        const VoxFile& file;
        SceneReading result;
        std::int64_t placed = 0;
        std::int64_t emptyIndexes = 0;
        std::int64_t sharedCells = 0;
    };

} // namespace

SceneReading VoxReader::read(std::string_view bytes)
{
    try {
        const VoxFile file = VoxFileParser::parse(bytes);
        return Placer(file).place();
    } catch (const std::runtime_error& error) {
        throwRuntimeException(std::string("Not a readable .vox file: ") + error.what());
    }
}

} // namespace VoxmereFormats
