#pragma once

#include <VoxmereEditing/BoxTools.h>
#include <VoxmereEditing/ColorChoice.h>
#include <VoxmereEditing/LiftedCubes.h>

#include <optional>

#include <VoxmereScene/Model.h>

namespace VoxmereEditing {

// What the tools keep between keys, the one place each of it is held: the marked corner, the copy and the
// mirror, the current colour, whether the cursor aims at faces, the brush's size, the cubes lifted to be moved
// and the current model.
struct ToolState {
    static constexpr int largestBrush = 9;

    BoxTools boxes;
    ColorChoice colors;
    bool aiming = false;
    // Cells a side of the cube that placing, removing and painting at the cursor act on, 1 to largestBrush.
    int brushSize = 1;
    // None while nothing is lifted.
    std::optional<LiftedCubes> lifted;
    // Choosing it changes no scene: it is no step and nothing to save.
    VoxmereScene::ModelId model = VoxmereScene::Model::first;
};

} // namespace VoxmereEditing
