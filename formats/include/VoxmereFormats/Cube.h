/*
 * Pairs a cell with a colour; cubes are equal when both match.
 */
#pragma once

#include <VoxmereFormats/Cell.h>
#include <VoxmereFormats/Color.h>

namespace VoxmereFormats {

struct Cube {
    Cell cell;
    Color color;

    friend bool operator==(const Cube&, const Cube&) = default;
};

} // namespace VoxmereFormats
