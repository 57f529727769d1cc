#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

ToolOutcome toggleAim(const ToolContext&, ToolState& state)
{
    state.aiming = !state.aiming;
    return { .line = state.aiming ? "Aim on" : "Aim off" };
}

} // namespace VoxmereEditing::Tools
