#pragma once

#include <VoxmereScene/Scene.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

// Where a mesh format that holds its corners as 32-bit floats puts the scene: in place when every corner is a
// float exactly, else moved so that the box's lowest corner is at 0.
struct FloatPlacement {
    // Added to every corner.
    std::array<std::int64_t, 3> shift {};
    // What the move changes, for the writing's notes; empty when the scene stays in place.
    std::vector<std::string> notes;
};

// Throws when the box is too large for floats to hold all its corners however it is moved.
FloatPlacement floatPlacement(const VoxmereScene::Scene& scene, std::string_view format);

} // namespace VoxmereFormats
