#pragma once

#include <VoxmereScene/Cell.h>

#include <cstdint>

namespace VoxmereEditing {

// Every cell between two corner cells, both corners included, whichever way round they are given.
class Box {
public:
    Box(const VoxmereScene::Cell& corner, const VoxmereScene::Cell& otherCorner);

    const VoxmereScene::Cell& lowest() const { return lowestCell; }
    const VoxmereScene::Cell& highest() const { return highestCell; }
    // Cells along x, y and z.
    std::int64_t width() const { return std::int64_t { highestCell.x } - lowestCell.x + 1; }
    std::int64_t height() const { return std::int64_t { highestCell.y } - lowestCell.y + 1; }
    std::int64_t depth() const { return std::int64_t { highestCell.z } - lowestCell.z + 1; }
    // How many cells the box holds; the largest count there is for a box that holds more.
    std::uint64_t volume() const;
    // How many of its cells lie on its six sides; the largest count there is for a box that holds more.
    std::uint64_t cellsOnSides() const;
    bool contains(const VoxmereScene::Cell& cell) const;

    // Visits every cell, x fastest, then z, then y (the bottom layer first).
    template <typename Visit> void forEachCell(Visit visit) const
    {
        // The counters are wider than a cell, so that a box up to the largest int ends.
        for (std::int64_t y = lowestCell.y; y <= highestCell.y; y++) {
            for (std::int64_t z = lowestCell.z; z <= highestCell.z; z++) {
                for (std::int64_t x = lowestCell.x; x <= highestCell.x; x++) {
                    visit(cell(x, y, z));
                }
            }
        }
    }

    // Visits the cells of the six sides only, in the same order, each once.
    template <typename Visit> void forEachCellOnSides(Visit visit) const
    {
        for (std::int64_t y = lowestCell.y; y <= highestCell.y; y++) {
            for (std::int64_t z = lowestCell.z; z <= highestCell.z; z++) {
                const bool throughInside
                    = y != lowestCell.y && y != highestCell.y && z != lowestCell.z && z != highestCell.z && width() > 2;
                if (throughInside) {
                    visit(cell(lowestCell.x, y, z));
                    visit(cell(highestCell.x, y, z));
                    continue;
                }
                for (std::int64_t x = lowestCell.x; x <= highestCell.x; x++) {
                    visit(cell(x, y, z));
                }
            }
        }
    }

    friend bool operator==(const Box&, const Box&) = default;

private:
    static VoxmereScene::Cell cell(std::int64_t x, std::int64_t y, std::int64_t z)
    {
        return { static_cast<int>(x), static_cast<int>(y), static_cast<int>(z) };
    }

    VoxmereScene::Cell lowestCell;
    VoxmereScene::Cell highestCell;
};

} // namespace VoxmereEditing
