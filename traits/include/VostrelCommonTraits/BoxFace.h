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
    // How dark each corner is drawn where the renderer shades corners, 0 (not at all) to 3: corner a + 2 b, a and b
    // its offsets (0 or 1) along the lower and the higher of the other two axes.
    std::array<std::uint8_t, 4> cornerOcclusion {};

    friend bool operator==(const BoxFace&, const BoxFace&) = default;
};

// The key its owner gives a group of faces shown and replaced together: a chunk's lowest cell over the chunk's
// side, and the number of the model that the chunk is of.
using BoxFaceGroup = std::array<int, 4>;

} // namespace VostrelEngine::CommonTraits
