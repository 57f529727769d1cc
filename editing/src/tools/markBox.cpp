#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// The cursor's cell becomes a corner of the box, which runs to the cursor from then on.
ToolOutcome markBox(const ToolContext& context, ToolState& state)
{
    const auto& [x, y, z] = context.cursor;
    state.boxes.markCorner(context.cursor);
    return { .line = "Box corner at " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) };
}

} // namespace VoxmereEditing::Tools
