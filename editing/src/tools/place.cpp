#include "brush.h"
#include "reshapeCubes.h"

#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in the cursor's free cell, or the cube there taken away. Whether it places is read
// from the cursor's own cell, so that the mirror image only places where it is free and removes where a cube is.
// While cubes are lifted it puts them down instead.
ToolOutcome place(const ToolContext& context, ToolState& state)
{
    if (state.lifted) {
        return putDown(context, state);
    }
    const bool placing = !context.scene.contains(context.cursor);
    if (const auto brush = brushAround(context, state, context.cursor)) {
        return { .step = inCurrentModel(context, placing ? fillBox(context.scene, *brush, context.color)
                                                         : clearBox(context.scene, *brush)),
                 .edits = true };
    }
    const VoxmereScene::Cell cell = context.at(context.cursor);
    const VoxmereScene::Cube* cube = context.scene.cubeAt(cell);
    ToolOutcome outcome { .edits = true };
    if (placing && !cube) {
        outcome.step.push_back({ cell, std::nullopt, context.color });
    } else if (!placing && cube) {
        outcome.step.push_back({ cell, cube->color, std::nullopt });
    }
    return outcome;
}

} // namespace VoxmereEditing::Tools
