#pragma once

#include <VoxmereEditing/Box.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolState.h>

#include <VoxmereScene/SceneChange.h>

#include <optional>
#include <vector>

namespace VoxmereEditing::Tools {

// The brush's cells round the cell, as the context sees them; none for a brush of one cell, which acts on the
// cell alone as it always has.
std::optional<Box> brushAround(const ToolContext& context, const ToolState& state, const VoxmereScene::Cell& cell);

// The step's placements put into the current model, and its other changes kept to that model's cubes.
std::vector<VoxmereScene::SceneChange> inCurrentModel(const ToolContext& context,
                                                      std::vector<VoxmereScene::SceneChange> step);

} // namespace VoxmereEditing::Tools
