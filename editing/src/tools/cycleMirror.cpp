#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// Off, across x, across z, off; the plane goes through the cursor's cell.
ToolOutcome cycleMirror(const ToolContext& context, ToolState& state)
{
    state.boxes.cycleMirror(context.cursor);
    const auto& mirror = state.boxes.mirror();
    if (!mirror) {
        return { .line = "Mirror off" };
    }
    const auto& [x, y, z] = context.cursor;
    return { .line = std::string("Mirror across ") + (mirror->axis() == MirrorAxis::x ? "x" : "z") + " through cell "
                     + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z) };
}

} // namespace VoxmereEditing::Tools
