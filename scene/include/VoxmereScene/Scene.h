#pragma once

#include <VoxmereScene/Cube.h>

#include <cstddef>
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
    // False, and nothing changes, when the cell holds a cube already.
    bool place(const Cube& cube);
    // False when the cell is empty.
    bool remove(const Cell& cell);
    // Null when the cell is empty; valid until the scene changes.
    const Cube* cubeAt(const Cell& cell) const;
    bool contains(const Cell& cell) const { return slotOfCell.contains(cell); }

    std::size_t size() const { return slotOfCell.size(); }
    bool empty() const { return slotOfCell.empty(); }
    std::vector<Cube> cubes() const;
    // Empty for an empty scene.
    std::optional<Bounds> bounds() const;

private:
    void compact();

    // Removed cubes leave a hole in their slot until compacting, so that removing keeps the order and
    // does not move the cubes behind it every time.
    std::vector<std::optional<Cube>> slots;
    std::unordered_map<Cell, std::size_t, CellHash> slotOfCell;
};

} // namespace VoxmereScene
