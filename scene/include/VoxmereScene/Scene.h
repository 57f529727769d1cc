#pragma once

#include <VoxmereScene/Cube.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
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

    Scene() = default;
    // The cell index leads into the ordered cubes, so a copy builds its own.
    Scene(const Scene& other);
    Scene& operator=(const Scene& other);
    // Moving keeps the ordered cubes where they are, and the index with them.
    Scene(Scene&&) = default;
    Scene& operator=(Scene&&) = default;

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
    bool contains(const Cell& cell) const { return orderOfCell.contains(cell); }
    // None when the cell is empty.
    std::optional<Order> orderOf(const Cell& cell) const;

    std::size_t size() const { return orderOfCell.size(); }
    bool empty() const { return orderOfCell.empty(); }
    std::vector<Cube> cubes() const;
    // Empty for an empty scene.
    std::optional<Bounds> bounds() const;

private:
    using Ordered = std::map<Order, Cube>;

    Ordered ordered;
    std::unordered_map<Cell, Ordered::iterator, CellHash> orderOfCell;
    Order nextOrder = 0;
};

} // namespace VoxmereScene
