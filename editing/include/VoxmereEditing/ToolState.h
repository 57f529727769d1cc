#pragma once

#include <VoxmereEditing/BoxTools.h>
#include <VoxmereEditing/ColorChoice.h>

#include <VoxmereScene/Model.h>

namespace VoxmereEditing {

// What the tools keep between keys, the one place each of it is held: the marked corner, the copy and the
// mirror, the current colour, whether the cursor aims at faces, and the current model.
struct ToolState {
    BoxTools boxes;
    ColorChoice colors;
    bool aiming = false;
    // Choosing it changes no scene: it is no step and nothing to save.
    VoxmereScene::ModelId model = VoxmereScene::Model::first;
};

} // namespace VoxmereEditing
