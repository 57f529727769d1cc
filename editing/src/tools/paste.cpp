#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// The copy with its lowest corner at the cursor's cell; its mirror image is the copy reflected.
ToolOutcome paste(const ToolContext& context, ToolState& state)
{
    const auto& copied = state.boxes.copied();
    if (!copied) {
        return { .refusal = "Nothing copied: c copies the marked box" };
    }
    return { .step = putCubes(context.scene, context.at(copied->placedAt(context.cursor))),
             .edits = true,
             .name = "Paste" };
}

} // namespace VoxmereEditing::Tools
