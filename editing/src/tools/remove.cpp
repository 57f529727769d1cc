#include "brush.h"

#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/CellCommands.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// While a box is marked, every cube of it; else the cube acted on, or with a brush larger than a cell the
// brush's cubes round it.
ToolOutcome remove(const ToolContext& context, ToolState& state)
{
    if (context.box) {
        return { .step = clearBox(context.scene, context.at(*context.box)), .edits = true, .name = "Clear" };
    }
    // Nothing here is nothing mirrored either.
    if (context.actedOn) {
        const auto brush = brushAround(context, state, *context.actedOn);
        if (auto step = brush ? inCurrentModel(context, clearBox(context.scene, *brush))
                              : CellCommands::remove(context.scene, context.at(*context.actedOn));
            !step.empty()) {
            return { .step = std::move(step), .edits = true };
        }
    }
    return { .line = "Nothing to remove" };
}

} // namespace VoxmereEditing::Tools
