#pragma once

#include <VoxmereScene/Cube.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace VoxmereScene {

// The smallest box of cells that holds every cube, both corners included.
struct Bounds {
    Cell lowest;
    Cell highest;
};

// Cubes in the order they were placed, at most one a cell. Like a standard container, a scene may be read
// from one thread at a time only: reading its cubes in order may tidy it.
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
    // Null when the cell is empty; valid until the scene changes or its cubes are read in order.
    const Cube* cubeAt(const Cell& cell) const;
    bool contains(const Cell& cell) const { return slotOfCell.contains(cell); }
    // None when the cell is empty.
    std::optional<Order> orderOf(const Cell& cell) const;

    std::size_t size() const { return slotOfCell.size(); }
    bool empty() const { return slotOfCell.empty(); }
    std::vector<Cube> cubes() const;
    // Empty for an empty scene.
    std::optional<Bounds> bounds() const;

private:
    struct Slot {
        Order order;
        Cube cube;
        bool live;
    };

    // Sorts the cubes put back since the last time into place and drops the holes. Logically const: the
    // scene holds the same cubes in the same order after it.
    void settle() const;

    // In order up to settledEnd; after it, cubes put back at their old places, in any order, and cubes
    // placed since then. A removed cube leaves a dead slot, which putting it back revives; settling drops
    // the dead slots, so that a walk over the cubes meets few of them.
    mutable std::vector<Slot> slots;
    mutable std::size_t settledEnd = 0;
    mutable std::size_t deadSlots = 0;
    // The slots after settledEnd by their orders, so that putting a cube back finds its dead slot there too.
    mutable std::unordered_map<Order, std::size_t> unsettledSlots;
    mutable std::unordered_map<Cell, std::size_t, CellHash> slotOfCell;
    Order nextOrder = 0;
};

} // namespace VoxmereScene
