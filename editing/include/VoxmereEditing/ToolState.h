#pragma once

#include <VoxmereEditing/BoxTools.h>
#include <VoxmereEditing/ColorChoice.h>
#include <VoxmereEditing/LiftedCubes.h>

#include <optional>

namespace VoxmereEditing {

// What the tools keep between keys, the one place each of it is held: the marked corner, the copy and the
// mirror, the current colour, whether the cursor aims at faces, and the cubes lifted to be moved.
struct ToolState {
    BoxTools boxes;
    ColorChoice colors;
    bool aiming = false;
    // None while nothing is lifted.
    std::optional<LiftedCubes> lifted;
};

} // namespace VoxmereEditing
