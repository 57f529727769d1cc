#pragma once

#include "VoxAxes.h"
#include "VoxFile.h"

#include <array>
#include <cstdint>

namespace VoxmereFormats {

// MagicaVoxel's pivot, the corner of cell floor(size / 2), stands at the placement's translation and the model
// turns about it. Cell centres relative to the pivot are halves; doubled they stay whole.
inline VoxCell placedCell(const VoxCell& cell, const std::array<int, 3>& size, const Placement& placement)
{
    std::array<std::int64_t, 3> doubled {};
    for (int axis = 0; axis < 3; axis++) {
        doubled[axis] = 2 * (cell[axis] - size[axis] / 2) + 1;
    }
    VoxCell world {};
    for (int row = 0; row < 3; row++) {
        std::int64_t value = 2 * placement.translation[row];
        for (int column = 0; column < 3; column++) {
            value += placement.rotation[row][column] * doubled[column];
        }
        // The sum is odd, a rotation taking odd values to odd ones, so this halving is its floor.
        world[row] = (value - 1) / 2;
    }
    return world;
}

// The model's cell that placedCell takes to the world cell: a rotation's inverse is its transpose.
inline VoxCell modelCell(const VoxCell& world, const std::array<int, 3>& size, const Placement& placement)
{
    VoxCell cell {};
    for (int column = 0; column < 3; column++) {
        std::int64_t doubled = 0;
        for (int row = 0; row < 3; row++) {
            doubled += placement.rotation[row][column] * (2 * (world[row] - placement.translation[row]) + 1);
        }
        cell[column] = (doubled - 1) / 2 + size[column] / 2;
    }
    return cell;
}

} // namespace VoxmereFormats
