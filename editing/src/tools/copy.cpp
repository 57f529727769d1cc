#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome copy(const ToolContext& context, ToolState& state)
{
    return { .line = state.boxes.copy(context.scene, context.cursor, context.model) };
}

} // namespace VoxmereEditing::Tools
