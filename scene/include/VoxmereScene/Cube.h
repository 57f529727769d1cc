/*
 * Pairs a grid cell with a colour, compared member by member.
 */
#pragma once

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Color.h>

namespace VoxmereScene {

struct Cube {
    Cell cell;
    Color color;

    friend bool operator==(const Cube&, const Cube&) = default;
};

} // namespace VoxmereScene
