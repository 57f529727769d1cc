#pragma once

#include <VoxmereEditing/BoxTools.h>
#include <VoxmereEditing/ColorChoice.h>

namespace VoxmereEditing {

// What the tools keep between keys, the one place each of it is held: the marked corner, the copy and the
// mirror, the current colour, and whether the cursor aims at faces.
struct ToolState {
    BoxTools boxes;
    ColorChoice colors;
    bool aiming = false;
};

} // namespace VoxmereEditing
