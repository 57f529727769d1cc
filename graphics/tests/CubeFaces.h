#pragma once

#include <cstdint>

namespace PelmoTests {

// The editor's unit cube, corner at the origin: six faces of four corners and two counter-clockwise triangles.
struct CubeFace {
    float corners[4][3];
    std::uint16_t triangles[6];
};

inline constexpr CubeFace cubeFaces[] = {
    { { { 0, 1, 0 }, { 1, 1, 0 }, { 1, 1, 1 }, { 0, 1, 1 } }, { 2, 0, 3, 0, 2, 1 } },
    { { { 0, 0, 0 }, { 0, 1, 0 }, { 0, 1, 1 }, { 0, 0, 1 } }, { 2, 0, 3, 0, 2, 1 } },
    { { { 1, 1, 0 }, { 1, 0, 0 }, { 1, 0, 1 }, { 1, 1, 1 } }, { 2, 0, 3, 0, 2, 1 } },
    { { { 0, 1, 1 }, { 1, 1, 1 }, { 1, 0, 1 }, { 0, 0, 1 } }, { 2, 0, 3, 0, 2, 1 } },
    { { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } }, { 2, 0, 3, 0, 2, 1 } },
    { { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 0, 1 }, { 0, 0, 1 } }, { 1, 2, 0, 3, 0, 2 } },
};

// Texture coordinates of a face's four corners, in corner order.
inline constexpr float cubeCornerUVs[4][2] = { { 0, 1 }, { 0, 0 }, { 1, 0 }, { 1, 1 } };

} // namespace PelmoTests
