#pragma once

#include <VoxmereScene/CellIndex.h>
#include <VoxmereScene/Cube.h>
#include <VoxmereScene/Model.h>
#include <VoxmereScene/ModelChange.h>
#include <VoxmereScene/SceneChange.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace VoxmereScene {

// The smallest box of cells that holds every cube, both corners included.
struct Bounds {
    Cell lowest;
    Cell highest;
};

// Cubes in the order they were placed, at most one a cell, each of one of the scene's models. A scene holds one
// model or more; one made empty holds the first model alone, and cubes placed without a model go into it.
class Scene {
public:
    // Where a cube stands in the scene's order: a later cube has a greater one. A cube keeps it until it is
    // removed, and a removed cube put back with it takes its old place among the others.
    using Order = std::uint64_t;

    // A change as the scene took it: the colour before as the cell held it, and the cube's place in the order
    // (the one it left, for a removal).
    struct Taken {
        SceneChange change;
        Order order = 0;

        friend bool operator==(const Taken&, const Taken&) = default;
    };

    Scene();

    // Gives the change's cell the colour after, or frees it, whatever the change says it held before; a cube
    // placed takes the place in the order given, when it is free, else the end. None, and nothing changes, when
    // the cell already is so, or the change's model is not the scene's or is not the one of the cell's cube.
    // Every follower of a scene's steps that keeps a scene of its own changes it through here.
    std::optional<Taken> take(const SceneChange& change, std::optional<Order> order = std::nullopt);

    // False, and nothing changes, when the cell holds a cube already.
    bool place(const Cube& cube);
    // The same at a place in the order that no cube of the scene holds, such as a removed cube's; false,
    // and nothing changes, when the cell or the place is taken.
    bool place(const Cube& cube, Order order);
    // The same into the model given, after the others in the order; false, and nothing changes, when the cell is
    // taken or the scene has no such model. Quickest for the model added last, as a reader fills them.
    bool placeInModel(const Cube& cube, ModelId model);
    // False when the cell is empty.
    bool remove(const Cell& cell);
    // Gives the cube of the cell another colour, keeping its place in the order; false when the cell is empty.
    bool repaint(const Cell& cell, Color color);
    // Null when the cell is empty; valid until the scene changes.
    const Cube* cubeAt(const Cell& cell) const;
    bool contains(const Cell& cell) const { return index.find(cell) != CellIndex::none; }
    // The cell holds a cube of a shown model.
    bool showsCubeAt(const Cell& cell) const;
    // None when the cell is empty.
    std::optional<Order> orderOf(const Cell& cell) const;

    std::size_t size() const { return index.size(); }
    bool empty() const { return index.size() == 0; }
    std::vector<Cube> cubes() const;
    // visit(cube, model) for every cube, in the scene's order.
    template <typename Visit> void forEachCube(Visit visit) const
    {
        for (const Slot& slot : slots) {
            if (slot.taken) {
                visit(slot.cube, slot.model);
            }
        }
    }
    // The place in the order of each cube of cubes(), in the same order.
    std::vector<Order> orders() const;
    // Empty for an empty scene.
    std::optional<Bounds> bounds() const;
    // The lowest layer a cube stands in, found without a walk over the cubes; none in an empty scene.
    std::optional<int> lowestY() const;

    // In the scene's order of models; never empty.
    const std::vector<Model>& models() const { return sceneModels; }
    // A model after the others, empty, with a number no model of the scene has had; its own number is ignored.
    // Throws std::length_error when the numbers have run out.
    ModelId addModel(Model model);
    // The number addModel would give; none when the numbers have run out.
    std::optional<ModelId> freeModelId() const;
    // Adds, removes or changes the model at the change's position. None,
    // and nothing changes, when the model is already so, when a model added has a number the scene holds or
    // would stand beyond the end, when the model there is not the one named before, when a model removed still
    // holds cubes or is the last one, and when a change would give a model another number.
    std::optional<ModelChange> take(const ModelChange& change);
    // Gives the model of the same number the name, shown flag and translation given; false, and nothing
    // changes, when the scene has no such model.
    bool changeModel(const Model& model);
    // Null when the scene has no such model.
    const Model* model(ModelId id) const;
    // The model of the cell's cube; none when the cell is empty.
    std::optional<ModelId> modelOf(const Cell& cell) const;

private:
    // A place in the order; a removed cube leaves its place free, so that putting it back takes no shift.
    struct Slot {
        Order order;
        Cube cube;
        ModelId model;
        bool taken;
    };

    // The place of the order, or of the first greater one.
    std::vector<Slot>::iterator slotAt(Order order);
    void insertSlot(std::vector<Slot>::iterator at, const Cube& cube, Order order, ModelId model);
    bool placeIn(const Cube& cube, Order order, ModelId model);
    void countLayer(int y, bool placed);

    // By order, free places among them.
    std::vector<Slot> slots;
    // The cell of every taken place to its position in slots.
    CellIndex index;
    // How many cubes stand in each layer that holds any.
    std::map<int, std::size_t> cubesPerY;
    std::vector<Model> sceneModels;
    // Above every number a model of the scene has had, so that a new model is never taken for an old one.
    std::uint32_t nextModelId = Model::first + 1;
};

} // namespace VoxmereScene
