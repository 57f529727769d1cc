#pragma once

#include <VoxmereEditing/CellTransform.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

#include <VoxmereScene/Cube.h>

#include <vector>

namespace VoxmereEditing::Tools {

// The step that takes the current model's cubes to the transform's images of them. In the mirror's image of the
// context the cubes are those of the mirrored cells and the transform is the mirror image of the given one, so
// that a turn there turns the other way. The name is the step's ("Turn").
ToolOutcome reshapeCubes(const ToolContext& context, const std::vector<VoxmereScene::Cube>& cubes,
                         const CellTransform& transform, const char* name);

// The lifted cubes put down where the cursor takes them.
ToolOutcome putDown(const ToolContext& context, ToolState& state);

} // namespace VoxmereEditing::Tools
