/*
 * Keeps a box of cells as its lowest and highest corners, both inside the box, and derives counts
 * and membership from them. The constructor sorts the corners on each axis, and the other methods
 * rely on that order.
 */
#include <VoxmereEditing/Box.h>

#include <algorithm>
#include <limits>

namespace VoxmereEditing {

using VoxmereScene::Cell;

Box::Box(const Cell& corner, const Cell& otherCorner)
    : lowestCell { std::min(corner.x, otherCorner.x), std::min(corner.y, otherCorner.y),
                   std::min(corner.z, otherCorner.z) }
    , highestCell { std::max(corner.x, otherCorner.x), std::max(corner.y, otherCorner.y),
                    std::max(corner.z, otherCorner.z) }
{
}

std::uint64_t Box::volume() const
{
    // A product past 64 bits becomes the largest value, so a comparison with a limit still sees a
    // huge box.
    std::uint64_t area = 0;
    std::uint64_t cells = 0;
    if (__builtin_mul_overflow(static_cast<std::uint64_t>(width()), static_cast<std::uint64_t>(height()), &area)
        || __builtin_mul_overflow(area, static_cast<std::uint64_t>(depth()), &cells)) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return cells;
}

std::uint64_t Box::cellsOnSides() const
{
    const std::uint64_t cells = volume();
    // A box two cells thick has no inside, and its shrunken corners would cross and be sorted back
    // into a false box. For 4×4×4 the inside is 2×2×2, so 64 - 8 = 56 remain.
    if (cells == std::numeric_limits<std::uint64_t>::max() || width() <= 2 || height() <= 2 || depth() <= 2) {
        return cells;
    }
    return cells
           - Box({ lowestCell.x + 1, lowestCell.y + 1, lowestCell.z + 1 },
                 { highestCell.x - 1, highestCell.y - 1, highestCell.z - 1 })
                 .volume();
}

bool Box::contains(const Cell& cell) const
{
    return cell.x >= lowestCell.x && cell.x <= highestCell.x && cell.y >= lowestCell.y && cell.y <= highestCell.y
           && cell.z >= lowestCell.z && cell.z <= highestCell.z;
}

} // namespace VoxmereEditing
