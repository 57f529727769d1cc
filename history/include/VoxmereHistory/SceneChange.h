#pragma once

#include <cstdint>

namespace Voxmere {

// One placement or removal of a cube: its cell, its colour, and which of the two it was. A cube's colour is
// kept in 8 bits per channel, as its texture holds it.
struct SceneChange {
    int x = 0;
    int y = 0;
    int z = 0;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // False for a removal.
    bool placed = false;
    // For a removal: how many of the scene's cubes came before the removed one, so that taking the removal
    // back puts the cube where it stood in the scene's order.
    std::uint32_t cubesBefore = 0;

    bool operator==(const SceneChange&) const = default;
};

} // namespace Voxmere
