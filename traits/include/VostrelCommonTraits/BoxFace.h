#pragma once

#include <array>
#include <cstdint>

namespace VostrelEngine::CommonTraits {

// One side of a unit box standing in a cell (the box spans cell to cell + 1), for drawing many boxes from one
// buffer of their uncovered sides.
struct BoxFace {
    enum Side : std::uint8_t { towardsNegativeX, towardsPositiveX, down, up, towardsNegativeZ, towardsPositiveZ };

    std::array<int, 3> cell;
    Side side;
    std::array<std::uint8_t, 3> colour;

    friend bool operator==(const BoxFace&, const BoxFace&) = default;
};

// The key its owner gives a group of faces shown and replaced together: a chunk's lowest cell over the chunk's
// side, and the number of the model that the chunk is of.
using BoxFaceGroup = std::array<int, 4>;

} // namespace VostrelEngine::CommonTraits
