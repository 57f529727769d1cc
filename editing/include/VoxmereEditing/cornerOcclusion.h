#pragma once

#include <VoxmereScene/Cell.h>

#include <array>
#include <cstdint>

namespace VoxmereEditing {

// How many cubes darken each corner of a cube's side, 0 to 3, by the cubes in the layer of cells the side faces
// (sides numbered -x, +x, -y, +y, -z, +z): the two that share an edge with the corner and the one diagonal to it,
// the corner counting as fully dark when both edge cubes are there, whatever the diagonal one is. Corners are
// numbered a + 2 b, a and b the corner's offsets (0 or 1) along the lower and the higher of the other two axes.
// holds(cell) says whether a cell holds a cube; eight cells are asked.
template <typename Holds>
std::array<std::uint8_t, 4> cornerOcclusion(const VoxmereScene::Cell& cell, std::uint8_t side, Holds&& holds)
{
    const int axis = side / 2;
    const int lower = axis == 0 ? 1 : 0;
    const int higher = axis == 2 ? 1 : 2;
    std::array<int, 3> layer { cell.x, cell.y, cell.z };
    layer[axis] += side % 2 == 0 ? -1 : 1;
    // The ring of eight cells round the one the side faces, by their offsets -1, 0, 1 along the two axes.
    bool around[3][3] {};
    for (int a = -1; a <= 1; a++) {
        for (int b = -1; b <= 1; b++) {
            if (a == 0 && b == 0) {
                continue;
            }
            std::array<int, 3> at = layer;
            at[lower] += a;
            at[higher] += b;
            around[a + 1][b + 1] = holds(VoxmereScene::Cell { at[0], at[1], at[2] });
        }
    }
    std::array<std::uint8_t, 4> levels {};
    for (int corner = 0; corner < 4; corner++) {
        const int a = corner % 2 == 0 ? 0 : 2;
        const int b = corner / 2 == 0 ? 0 : 2;
        const bool alongLower = around[a][1];
        const bool alongHigher = around[1][b];
        levels[static_cast<std::size_t>(corner)]
            = alongLower && alongHigher
                  ? 3
                  : static_cast<std::uint8_t>(int { alongLower } + int { alongHigher } + int { around[a][b] });
    }
    return levels;
}

} // namespace VoxmereEditing
