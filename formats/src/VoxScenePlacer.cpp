#include "VoxScenePlacer.h"

#include "VoxAxes.h"
#include "VoxPivot.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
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

    // The models of a parsed file, put into one scene.
    class Placer {
    public:
        explicit Placer(const VoxFile& file)
            : file(file)
        {
        }

        VoxPlacing place()
        {
            keepable = std::none_of(file.models.begin(), file.models.end(), wraps);
            if (file.nodes.empty()) {
                // Without a scene graph, models after the first are frames of an animation.
                if (!file.models.empty()) {
                    addObject({ 0, std::nullopt, std::nullopt });
                }
            } else {
                std::vector<std::int64_t> placements(file.models.size());
                std::int64_t objectCount = 0;
                walkSceneGraph([&](std::size_t model, const Placement&, std::optional<std::int32_t>) {
                    placements[model]++;
                    objectCount++;
                });
                keepable = keepable && objectCount <= std::numeric_limits<VoxmereScene::ModelId>::max()
                           && std::all_of(placements.begin(), placements.end(),
                                          [](std::int64_t count) { return count <= 1; });
                walkSceneGraph(
                    [&](std::size_t model, const Placement& placement, std::optional<std::int32_t> transform) {
                        addObject({ model, transform, placement });
                    });
                addGraphNotes(placements);
            }
            if (!keepable) {
                addNotes();
            }
            return { std::move(result), std::move(objects), keepable };
        }

    private:
        // Every path from the root reaches its shapes: visit(model, placement, transform) for each model of
        // each, with the path's placement and the transform right above the shape. Only a node on its own path
        // is refused.
        template <typename VisitShape> void walkSceneGraph(VisitShape visitShape)
        {
            struct Visit {
                std::int32_t id;
                Placement placement;
                std::optional<std::int32_t> parent;
                // The walk leaves the node: its subtree is done.
                bool leaving;
            };
            std::vector<Visit> pending { { 0, {}, std::nullopt, false } };
            std::set<std::int32_t> onPath;
            std::int64_t visits = 0;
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
                pending.push_back({ visit.id, {}, std::nullopt, true });
                const Node& node = found->second;
                const Placement placement = visit.placement.then(node.placement);
                const auto transform = visit.parent && file.nodes.at(*visit.parent).kind == Node::Kind::transform
                                           ? visit.parent
                                           : std::nullopt;
                for (const std::int32_t child : node.children) {
                    if (node.kind != Node::Kind::shape) {
                        pending.push_back({ child, placement, visit.id, false });
                    } else if (child < 0 || static_cast<std::size_t>(child) >= file.models.size()) {
                        throwRuntimeException("node " + std::to_string(visit.id) + " shows model "
                                              + std::to_string(child) + ", but the file has "
                                              + std::to_string(file.models.size()));
                    } else {
                        visitShape(static_cast<std::size_t>(child), placement, transform);
                    }
                }
            }
        }

        void addGraphNotes(const std::vector<std::int64_t>& placements)
        {
            std::int64_t instanced = 0;
            for (std::size_t model = 0; model < placements.size(); model++) {
                instanced += placements[model] > 1 ? 1 : 0;
                if (placements[model] == 0 && !keepable) {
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

        static bool wraps(const Model& model)
        {
            return std::max({ model.size[0], model.size[1], model.size[2] }) > 256;
        }

        // A file that is kept gives each object a model of the scene, named and hidden as its transform is;
        // any other puts every cube into the first model, as a scene of one.
        void addObject(const VoxObject& object)
        {
            VoxmereScene::ModelId id = VoxmereScene::Model::first;
            if (keepable) {
                VoxmereScene::Model model;
                if (object.transform) {
                    const AttributeList& attributes = file.nodes.at(*object.transform).attributes;
                    const std::string* name = attributeOf(attributes, "_name");
                    const std::string* hidden = attributeOf(attributes, "_hidden");
                    model.name = name ? *name : "";
                    model.shown = !hidden || *hidden != "1";
                }
                if (object.placement) {
                    const VoxCell pivot = fromVoxToOurs(object.placement->translation);
                    if (std::all_of(pivot.begin(), pivot.end(),
                                    [](std::int64_t value) { return std::abs(value) <= VoxmereScene::cellLimit; })) {
                        model.translation
                            = { static_cast<int>(pivot[0]), static_cast<int>(pivot[1]), static_cast<int>(pivot[2]) };
                    }
                }
                if (objects.empty()) {
                    model.id = id;
                    result.scene.changeModel(model);
                } else {
                    id = result.scene.addModel(std::move(model));
                }
                objects.push_back(object);
            }
            placeModel(file.models[object.model], object.placement, id);
        }

        // Without a placement the model's cells are its own.
        void placeModel(const Model& model, const std::optional<Placement>& placement, VoxmereScene::ModelId id)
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
                    cell = placedCell(cell, model.size, *placement);
                }
                placeCube(fromVoxToOurs(cell), file.palette[voxel[3]], id);
            }
        }

        void placeCube(const VoxCell& cell, VoxmereScene::Color color, VoxmereScene::ModelId model)
        {
            for (const std::int64_t value : cell) {
                if (value < -VoxmereScene::cellLimit || value > VoxmereScene::cellLimit) {
                    throwRuntimeException("a cube lies beyond cell " + std::to_string(VoxmereScene::cellLimit)
                                          + " on an axis");
                }
            }
            const VoxmereScene::Cell sceneCell { static_cast<int>(cell[0]), static_cast<int>(cell[1]),
                                                 static_cast<int>(cell[2]) };
            if (!result.scene.placeInModel({ sceneCell, color }, model)) {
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
            if (file.nodes.empty() && file.models.size() > 1) {
                result.notes.push_back(std::to_string(file.models.size() - 1)
                                       + " animation frames after the first are left out");
            }
            for (std::size_t index = 0; index < file.models.size(); index++) {
                const auto& size = file.models[index].size;
                if (wraps(file.models[index])) {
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
        std::vector<VoxObject> objects;
        bool keepable = false;
        std::int64_t placed = 0;
        std::int64_t emptyIndexes = 0;
        std::int64_t sharedCells = 0;
    };

} // namespace

VoxPlacing VoxScenePlacer::place(const VoxFile& file) { return Placer(file).place(); }

} // namespace VoxmereFormats
