#pragma once

#include <VoxmereScene/CellIndex.h>
#include <VoxmereScene/Cube.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace VoxmereScene {

// The smallest box of cells that holds every cube, both corners included.
struct Bounds {
    Cell lowest;
    Cell highest;
};

// Cubes in the order they were placed, at most one a cell.
class Scene {
public:
    // Where a cube stands in the scene's order: a later cube has a greater one. A cube keeps it until it is
    // removed, and a removed cube put back with it takes its old place among the others.
    using Order = std::uint64_t;

    // False, and nothing changes, when the cell holds a cube already.
    bool place(const Cube& cube);
    // The same at a place in the order that no cube of the scene holds, such as a removed cube's; false,
    // and nothing changes, when the cell or the place is taken.
    bool place(const Cube& cube, Order order);
    // False when the cell is empty.
    bool remove(const Cell& cell);
    // Gives the cube of the cell another colour, keeping its place in the order; false when the cell is empty.
    bool repaint(const Cell& cell, Color color);
    // Null when the cell is empty; valid until the scene changes.
    const Cube* cubeAt(const Cell& cell) const;
    bool contains(const Cell& cell) const { return index.find(cell) != CellIndex::none; }
    // None when the cell is empty.
    std::optional<Order> orderOf(const Cell& cell) const;

    std::size_t size() const { return index.size(); }
    bool empty() const { return index.size() == 0; }
    std::vector<Cube> cubes() const;
    // The place in the order of each cube of cubes(), in the same order.
    std::vector<Order> orders() const;
    // Empty for an empty scene.
    std::optional<Bounds> bounds() const;

private:
    // A place in the order; a removed cube leaves its place free, so that putting it back takes no shift.
    struct Slot {
        Order order;
        Cube cube;
        bool taken;
    };

    // The place of the order, or of the first greater one.
    std::vector<Slot>::iterator slotAt(Order order);
    void insertSlot(std::vector<Slot>::iterator at, const Cube& cube, Order order);

    // By order, free places among them.
    std::vector<Slot> slots;
    // The cell of every taken place to its position in slots.
    CellIndex index;
};

} // namespace VoxmereScene
