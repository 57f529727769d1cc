#include "brush.h"

#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/CellCommands.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// While a box is marked, every cube of it; else the cube acted on, or with a brush larger than a cell the
// brush's cubes round it.
ToolOutcome paint(const ToolContext& context, ToolState& state)
{
    if (context.box) {
        return { .step = paintBox(context.scene, context.at(*context.box), context.color),
                 .edits = true,
                 .name = "Paint" };
    }
    // Nothing here is nothing mirrored either.
    if (context.actedOn) {
        const auto brush = brushAround(context, state, *context.actedOn);
        if (auto step = brush ? inCurrentModel(context, paintBox(context.scene, *brush, context.color))
                              : CellCommands::paint(context.scene, context.at(*context.actedOn), context.color);
            !step.empty()) {
            return { .step = std::move(step), .edits = true };
        }
    }
    return { .line = "Nothing to paint" };
}

} // namespace VoxmereEditing::Tools
