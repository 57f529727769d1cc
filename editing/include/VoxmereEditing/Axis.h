#pragma once

namespace VoxmereEditing {

// One of the grid's three directions; y is up.
enum class Axis { x, y, z };

} // namespace VoxmereEditing
