#include "VoxFileRewriter.h"

#include "VoxAxes.h"
#include "VoxChunkWriter.h"
#include "VoxFileParser.h"
#include "VoxPivot.h"
#include "VoxScenePlacer.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace VoxmereFormats {

namespace {

    using VostrelCore::Utils::throwRuntimeException;
    using VoxmereScene::Cube;
    using VoxmereScene::ModelId;
    using Voxel = std::array<std::uint8_t, 4>;

    constexpr std::int64_t modelSide = 256;
    // What the reader takes as a translation.
    constexpr std::int64_t translationLimit = 1 << 30;

    std::string nameOf(const VoxmereScene::Model& model)
    {
        return model.name.empty() ? "model " + std::to_string(model.id) : "model \"" + model.name + "\"";
    }

    // Sets the key's value where the key stood, or at the end; none takes the key out.
    void setAttribute(AttributeList& attributes, const std::string& key, const std::optional<std::string>& value)
    {
        auto at = std::find_if(attributes.begin(), attributes.end(),
                               [&key](const auto& pair) { return pair.first == key; });
        const auto position = at - attributes.begin();
        attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                        [&key](const auto& pair) { return pair.first == key; }),
                         attributes.end());
        if (value) {
            attributes.insert(attributes.begin() + std::min(position, static_cast<std::ptrdiff_t>(attributes.size())),
                              { key, *value });
        }
    }

    std::string translationText(const std::array<std::int64_t, 3>& translation)
    {
        return std::to_string(translation[0]) + " " + std::to_string(translation[1]) + " "
               + std::to_string(translation[2]);
    }

    // The colour index of each colour: the palette's first index of it, else an index that no voxel written
    // uses, given the colour, else the index of the nearest colour.
    class Indexes {
    public:
        explicit Indexes(const VoxFile& file)
            : palette(file.palette)
        {
            used[0] = true;
            for (std::size_t index = 255; index >= 1; index--) {
                known[key(palette[index])] = { static_cast<std::uint8_t>(index), true };
            }
        }

        // A voxel written holds the index: its colour stays. Every such voxel is told before the first colour is
        // asked for.
        void use(std::uint8_t index) { used[index] = true; }

        std::uint8_t of(VoxmereScene::Color color)
        {
            const auto [found, added] = known.try_emplace(key(color), Known {});
            if (added) {
                found->second = take(color);
            }
            changedCubes += found->second.exact ? 0 : 1;
            return found->second.index;
        }

        // The palette's colour of every index, 1 to 255.
        const std::array<VoxmereScene::Color, 256>& colors() const { return palette; }
        bool changed() const { return paletteChanged; }
        std::size_t nearestTaken() const { return changedCubes; }

    private:
        struct Known {
            std::uint8_t index = 0;
            bool exact = false;
        };

        static std::uint32_t key(VoxmereScene::Color color)
        {
            return static_cast<std::uint32_t>(color.red) << 16 | static_cast<std::uint32_t>(color.green) << 8
                   | color.blue;
        }

        Known take(VoxmereScene::Color color)
        {
            for (std::size_t index = 1; index < 256; index++) {
                if (!used[index]) {
                    used[index] = true;
                    // The colour it had is found elsewhere, or given an index of its own, from now on.
                    if (const auto old = known.find(key(palette[index]));
                        old != known.end() && old->second.index == index) {
                        known.erase(old);
                    }
                    palette[index] = color;
                    paletteChanged = true;
                    return { static_cast<std::uint8_t>(index), true };
                }
            }
            std::size_t nearest = 1;
            std::int64_t nearestDistance = std::numeric_limits<std::int64_t>::max();
            for (std::size_t index = 1; index < 256; index++) {
                const auto square = [](int difference) { return std::int64_t { difference } * difference; };
                const std::int64_t distance = square(palette[index].red - color.red)
                                              + square(palette[index].green - color.green)
                                              + square(palette[index].blue - color.blue);
                if (distance < nearestDistance) {
                    nearest = index;
                    nearestDistance = distance;
                }
            }
            return { static_cast<std::uint8_t>(nearest), false };
        }

        std::array<VoxmereScene::Color, 256> palette;
        std::array<bool, 256> used {};
        std::map<std::uint32_t, Known> known;
        bool paletteChanged = false;
        std::size_t changedCubes = 0;
    };

    // One writing of a file back.
    class Rewriter {
    public:
        Rewriter(const VoxmereScene::Scene& scene, std::string_view original)
            : scene(scene)
            , original(original)
            , file(VoxFileParser::parse(original))
            , placing(VoxScenePlacer::place(file))
            , read(placing.reading.scene)
            , indexes(file)
            , replaced(file.chunks.size())
        {
            if (!placing.keepable) {
                throwRuntimeException("the file holds what cannot be written back");
            }
        }

        VoxWriting rewrite()
        {
            // The cubes that each model gained or changed since the reading.
            std::map<ModelId, std::vector<Cube>> changed;
            scene.forEachCube([&](const Cube& cube, ModelId model) {
                if (!untouched(cube.cell)) {
                    changed[model].push_back(cube);
                }
            });
            std::vector<ObjectEdit> edits;
            std::vector<bool> objectModels(file.models.size());
            for (std::size_t object = 0; object < placing.objects.size(); object++) {
                const VoxmereScene::Model& model = read.models()[object];
                const auto gained = changed.find(model.id);
                edits.push_back(editOf(placing.objects[object], model,
                                       gained == changed.end() ? std::vector<Cube> {} : std::move(gained->second)));
                objectModels[placing.objects[object].model] = true;
            }
            // Models of no object (in no shape, or later frames) are written as they were.
            for (std::size_t model = 0; model < file.models.size(); model++) {
                for (const Voxel& voxel : objectModels[model] ? std::vector<Voxel> {} : file.models[model].voxels) {
                    indexes.use(voxel[3]);
                }
            }
            for (const ObjectEdit& edit : edits) {
                for (const Voxel& voxel : edit.kept) {
                    indexes.use(voxel[3]);
                }
            }
            for (ObjectEdit& edit : edits) {
                writeObject(edit);
            }
            for (const VoxmereScene::Model& model : scene.models()) {
                const auto cubes = changed.find(model.id);
                if (std::none_of(edits.begin(), edits.end(),
                                 [&model](const ObjectEdit& edit) { return edit.before->id == model.id; })
                    && cubes != changed.end()) {
                    addObject(model, cubes->second);
                }
            }
            VoxWriting writing { assemble(), {} };
            if (indexes.nearestTaken()) {
                writing.notes.push_back("The file's palette has no room for more colours: "
                                        + std::to_string(indexes.nearestTaken())
                                        + " cubes changed to the nearest palette colour");
            }
            return writing;
        }

    private:
        // What became of one object: the voxels that stay as they were, and the cubes to add.
        struct ObjectEdit {
            const VoxObject* object;
            const VoxmereScene::Model* before;
            std::vector<Voxel> kept;
            std::vector<Cube> gained;
        };

        // The cell holds what the reading put there, in the same model.
        bool untouched(const VoxmereScene::Cell& cell) const
        {
            const Cube* now = scene.cubeAt(cell);
            const Cube* then = read.cubeAt(cell);
            return now && then && *now == *then && scene.modelOf(cell) == read.modelOf(cell);
        }

        // The scene's cell of a voxel that the reading placed, which lies within the scene's cells.
        static VoxmereScene::Cell sceneCell(const Voxel& voxel, const Model& model, const VoxObject& object)
        {
            const VoxCell cell { voxel[0], voxel[1], voxel[2] };
            const VoxCell ours
                = fromVoxToOurs(object.placement ? placedCell(cell, model.size, *object.placement) : cell);
            return { static_cast<int>(ours[0]), static_cast<int>(ours[1]), static_cast<int>(ours[2]) };
        }

        // Also names and hides the object's transform as the model now is.
        ObjectEdit editOf(const VoxObject& object, const VoxmereScene::Model& before, std::vector<Cube> gained)
        {
            const Model& model = file.models[object.model];
            const VoxmereScene::Model* now = scene.model(before.id);
            if (now && object.transform && (now->name != before.name || now->shown != before.shown)) {
                Node& node = file.nodes.at(*object.transform);
                setAttribute(node.attributes, "_name", now->name.empty() ? std::nullopt : std::optional(now->name));
                setAttribute(node.attributes, "_hidden", now->shown ? std::nullopt : std::optional<std::string>("1"));
                changedNodes.insert(*object.transform);
            }
            ObjectEdit edit { &object, &before, {}, std::move(gained) };
            edit.kept.reserve(model.voxels.size());
            for (const Voxel& voxel : model.voxels) {
                // A voxel without a colour shows nothing, and stays as the file has it.
                if (voxel[3] == 0 || untouched(sceneCell(voxel, model, object))) {
                    edit.kept.push_back(voxel);
                }
            }
            return edit;
        }

        // The object's model with its voxels kept and its cubes added, grown where it must. A cube beyond the
        // 256 cells a side that the model can grow to goes into a new object of the model's name beside it.
        void writeObject(ObjectEdit& edit)
        {
            const VoxObject& object = *edit.object;
            const VoxmereScene::Model& before = *edit.before;
            Model& model = file.models[object.model];
            std::vector<Voxel>& voxels = edit.kept;
            if (voxels.size() == model.voxels.size() && edit.gained.empty()) {
                return;
            }
            std::vector<VoxCell> cells;
            cells.reserve(edit.gained.size());
            for (const Cube& cube : edit.gained) {
                const VoxCell world = toVox(cube.cell);
                cells.push_back(object.placement ? modelCell(world, model.size, *object.placement) : world);
            }
            // The model keeps its size at least, so that its pivot moves only when it grows, and grows down as
            // far as its cubes need and 256 cells allow.
            VoxCell lowest { 0, 0, 0 };
            for (const VoxCell& cell : cells) {
                for (int axis = 0; axis < 3; axis++) {
                    lowest[axis]
                        = std::max(std::min(lowest[axis], cell[axis]), std::int64_t { model.size[axis] } - modelSide);
                }
            }
            VoxCell highest { model.size[0] - 1, model.size[1] - 1, model.size[2] - 1 };
            std::vector<Cube> gained;
            std::vector<VoxCell> inside;
            std::vector<Cube> beyond;
            for (std::size_t index = 0; index < cells.size(); index++) {
                const VoxCell& cell = cells[index];
                bool fits = true;
                for (int axis = 0; axis < 3; axis++) {
                    fits = fits && cell[axis] >= lowest[axis] && cell[axis] < lowest[axis] + modelSide;
                }
                if (!fits) {
                    beyond.push_back(edit.gained[index]);
                    continue;
                }
                gained.push_back(edit.gained[index]);
                inside.push_back(cell);
                for (int axis = 0; axis < 3; axis++) {
                    highest[axis] = std::max(highest[axis], cell[axis]);
                }
            }
            if (!object.placement && (lowest != VoxCell { 0, 0, 0 } || !beyond.empty())) {
                throwRuntimeException("a cube lies beyond the cells 0 to 255 of " + nameOf(before)
                                      + ", which a file without a scene graph cannot place");
            }
            if (!beyond.empty()) {
                const VoxmereScene::Model* now = scene.model(before.id);
                addObject(now ? *now : before, beyond);
            }
            std::array<int, 3> size {};
            for (int axis = 0; axis < 3; axis++) {
                size[axis] = static_cast<int>(highest[axis] - lowest[axis] + 1);
            }
            if (object.placement) {
                moveTransform(object, before,
                              { lowest[0] + size[0] / 2 - model.size[0] / 2,
                                lowest[1] + size[1] / 2 - model.size[1] / 2,
                                lowest[2] + size[2] / 2 - model.size[2] / 2 });
            }
            for (Voxel& voxel : voxels) {
                for (int axis = 0; axis < 3; axis++) {
                    voxel[axis] = static_cast<std::uint8_t>(voxel[axis] - lowest[axis]);
                }
            }
            for (std::size_t index = 0; index < gained.size(); index++) {
                voxels.push_back({ static_cast<std::uint8_t>(inside[index][0] - lowest[0]),
                                   static_cast<std::uint8_t>(inside[index][1] - lowest[1]),
                                   static_cast<std::uint8_t>(inside[index][2] - lowest[2]),
                                   indexes.of(gained[index].color) });
            }
            VoxChunkWriter writer;
            writer.model({ size[0], size[1], size[2] }, voxels);
            replaced[model.sizeChunk] = std::move(writer.bytes);
            replaced[model.voxelChunk] = std::string();
        }

        // A model whose pivot moved by shift, in its own cells, keeps its cells where they stand in every frame.
        void moveTransform(const VoxObject& object, const VoxmereScene::Model& before, const VoxCell& shift)
        {
            if (shift == VoxCell { 0, 0, 0 }) {
                return;
            }
            if (!object.transform) {
                throwRuntimeException(nameOf(before) + " has grown and has no transform of its own to move it");
            }
            Node& node = file.nodes.at(*object.transform);
            for (AttributeList& frame : node.frames) {
                const Placement placement = VoxFileParser::placementOf(frame, "the transform of " + nameOf(before));
                std::array<std::int64_t, 3> translation = placement.translation;
                for (int row = 0; row < 3; row++) {
                    for (int column = 0; column < 3; column++) {
                        translation[row] += placement.rotation[row][column] * shift[column];
                    }
                    if (std::abs(translation[row]) > translationLimit) {
                        throwRuntimeException(nameOf(before) + " would stand beyond 1073741824 cells");
                    }
                }
                setAttribute(frame, "_t", translationText(translation));
            }
            changedNodes.insert(*object.transform);
        }

        // A new model of the scene: a transform and a shape in the root's group, its model after the file's.
        void addObject(const VoxmereScene::Model& model, const std::vector<Cube>& cubes)
        {
            // The root, or the transform at the root, holds the group.
            auto group = file.nodes.find(0);
            if (group != file.nodes.end() && group->second.kind == Node::Kind::transform) {
                group = file.nodes.find(group->second.children.front());
            }
            if (group == file.nodes.end() || group->second.kind != Node::Kind::group) {
                throwRuntimeException(nameOf(model)
                                      + " is new, and the file has no group at its root to hold another object");
            }
            VoxCell lowest = toVox(cubes.front().cell);
            VoxCell highest = lowest;
            for (const Cube& cube : cubes) {
                const VoxCell cell = toVox(cube.cell);
                for (int axis = 0; axis < 3; axis++) {
                    lowest[axis] = std::min(lowest[axis], cell[axis]);
                    highest[axis] = std::max(highest[axis], cell[axis]);
                }
            }
            std::array<std::int64_t, 3> size {};
            std::array<std::int64_t, 3> centre {};
            for (int axis = 0; axis < 3; axis++) {
                size[axis] = highest[axis] - lowest[axis] + 1;
                centre[axis] = lowest[axis] + size[axis] / 2;
            }
            if (std::max({ size[0], size[1], size[2] }) > modelSide) {
                // An object for every block of 256 cells a side from the lowest corner that holds cubes.
                std::map<VoxCell, std::vector<Cube>> blocks;
                for (const Cube& cube : cubes) {
                    const VoxCell cell = toVox(cube.cell);
                    blocks[{ (cell[0] - lowest[0]) / modelSide, (cell[1] - lowest[1]) / modelSide,
                             (cell[2] - lowest[2]) / modelSide }]
                        .push_back(cube);
                }
                for (const auto& [corner, blockCubes] : blocks) {
                    addObject(model, blockCubes);
                }
                return;
            }
            std::vector<Voxel> voxels;
            voxels.reserve(cubes.size());
            for (const Cube& cube : cubes) {
                const VoxCell cell = toVox(cube.cell);
                voxels.push_back({ static_cast<std::uint8_t>(cell[0] - lowest[0]),
                                   static_cast<std::uint8_t>(cell[1] - lowest[1]),
                                   static_cast<std::uint8_t>(cell[2] - lowest[2]), indexes.of(cube.color) });
            }
            VoxChunkWriter models;
            models.model(size, voxels);
            newModels += models.bytes;

            const std::int32_t transform = nextNodeId();
            AttributeList attributes;
            if (!model.name.empty()) {
                attributes.emplace_back("_name", model.name);
            }
            if (!model.shown) {
                attributes.emplace_back("_hidden", "1");
            }
            const auto modelIndex = static_cast<std::int32_t>(file.models.size() + addedModels++);
            VoxChunkWriter nodes;
            nodes.node(transform,
                       voxTransform(transform + 1, newLayer(), { { "_t", translationText(centre) } }, attributes));
            nodes.node(transform + 1, voxNode(Node::Kind::shape, { modelIndex }));
            newNodes += nodes.bytes;
            group->second.children.push_back(transform);
            changedNodes.insert(group->first);
            rootGroup = group->first;
        }

        std::int32_t nextNodeId()
        {
            if (!nextNode) {
                nextNode = std::int64_t { file.nodes.rbegin()->first } + 1;
            }
            if (*nextNode + 1 > std::numeric_limits<std::int32_t>::max()) {
                throwRuntimeException("the file's node ids have run out");
            }
            const auto id = static_cast<std::int32_t>(*nextNode);
            *nextNode += 2;
            return id;
        }

        // The layer of the file's first object, so that a new one is shown where the others are.
        std::int32_t newLayer() const
        {
            for (const VoxObject& object : placing.objects) {
                if (object.transform) {
                    return std::max(file.nodes.at(*object.transform).layer, 0);
                }
            }
            return 0;
        }

        std::string assemble()
        {
            for (const std::int32_t id : changedNodes) {
                VoxChunkWriter writer;
                writer.node(id, file.nodes.at(id));
                replaced[file.nodes.at(id).chunk] = std::move(writer.bytes);
            }
            for (std::size_t chunk = 0; chunk < file.chunks.size(); chunk++) {
                if (file.chunks[chunk].id == "PACK" && addedModels) {
                    VoxChunkWriter writer;
                    writer.chunk("PACK",
                                 [&] { writer.int32(static_cast<std::int64_t>(file.models.size() + addedModels)); });
                    replaced[chunk] = std::move(writer.bytes);
                }
            }
            std::string palette;
            if (indexes.changed()) {
                VoxChunkWriter writer;
                writer.chunk("RGBA", [&] {
                    // Entry i is colour index i + 1; the last entry, of no index, as the file had it.
                    const std::string_view last
                        = file.hasPalette ? original.substr(file.chunks[file.paletteChunk].begin + 12 + 255 * 4, 4)
                                          : std::string_view("\0\0\0\xff", 4);
                    for (std::size_t index = 1; index < 256; index++) {
                        const VoxmereScene::Color color = indexes.colors()[index];
                        writer.byte(color.red);
                        writer.byte(color.green);
                        writer.byte(color.blue);
                        writer.byte(255);
                    }
                    writer.bytes += last;
                });
                if (file.hasPalette) {
                    replaced[file.paletteChunk] = std::move(writer.bytes);
                } else {
                    palette = std::move(writer.bytes);
                }
            }
            const std::size_t lastModel = file.models.empty() ? 0 : file.models.back().voxelChunk + 1;
            const std::size_t afterGroup = rootGroup ? file.nodes.at(*rootGroup).chunk + 1 : 0;

            std::string children;
            children.reserve(file.childrenEnd - file.childrenBegin + newModels.size() + newNodes.size() + 2048);
            for (std::size_t chunk = 0; chunk <= file.chunks.size(); chunk++) {
                if (chunk == lastModel) {
                    children += newModels;
                }
                if (rootGroup && chunk == afterGroup) {
                    children += newNodes;
                }
                if (chunk < file.chunks.size()) {
                    const RawChunk& raw = file.chunks[chunk];
                    children += replaced[chunk] ? std::string_view(*replaced[chunk])
                                                : original.substr(raw.begin, raw.end - raw.begin);
                }
            }
            children += palette;

            VoxChunkWriter writer;
            writer.bytes.reserve(children.size() + original.size() - (file.childrenEnd - file.childrenBegin) + 64);
            writer.bytes = original.substr(0, 8);
            writer.chunk(
                "MAIN",
                [&] {
                    writer.bytes += original.substr(file.mainContentBegin, file.childrenBegin - file.mainContentBegin);
                },
                [&] { writer.bytes += children; });
            writer.bytes += original.substr(file.childrenEnd);
            return std::move(writer.bytes);
        }

        const VoxmereScene::Scene& scene;
        std::string_view original;
        VoxFile file;
        VoxPlacing placing;
        const VoxmereScene::Scene& read;
        Indexes indexes;
        // The chunks written anew, by their place among the file's: an empty one is left out.
        std::vector<std::optional<std::string>> replaced;
        std::set<std::int32_t> changedNodes;
        std::string newModels;
        std::string newNodes;
        std::size_t addedModels = 0;
        std::optional<std::int64_t> nextNode;
        // The group that new objects went into.
        std::optional<std::int32_t> rootGroup;
    };

} // namespace

VoxWriting VoxFileRewriter::rewrite(const VoxmereScene::Scene& scene, std::string_view original)
{
    return Rewriter(scene, original).rewrite();
}

} // namespace VoxmereFormats
