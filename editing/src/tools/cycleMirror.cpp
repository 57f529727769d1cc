#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// Off, across x, across z, off; the plane goes through the cursor's cell, or with Shift on its edge toward +x or
// +z, between it and the next cell.
ToolOutcome cycleMirror(const ToolContext& context, ToolState& state)
{
    const bool onEdge = context.key == "Shift+m";
    state.boxes.cycleMirror(context.cursor, onEdge);
    const auto& mirror = state.boxes.mirror();
    if (!mirror) {
        return { .line = "Mirror off" };
    }
    const bool acrossX = mirror->axis() == MirrorAxis::x;
    const auto cellText = [](const VoxmereScene::Cell& cell) {
        return std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z);
    };
    const std::string across = std::string("Mirror across ") + (acrossX ? "x" : "z");
    if (!onEdge) {
        return { .line = across + " through cell " + cellText(context.cursor) };
    }
    auto next = context.cursor;
    (acrossX ? next.x : next.z)++;
    return { .line = across + " between cells " + cellText(context.cursor) + " and " + cellText(next) };
}

} // namespace VoxmereEditing::Tools
