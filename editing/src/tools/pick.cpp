#include <VoxmereEditing/CellCommands.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

#include <cstdio>

namespace VoxmereEditing::Tools {

// The colour of the cube acted on becomes the ninth and the current one.
ToolOutcome pick(const ToolContext& context, ToolState& state)
{
    const auto color = context.actedOn ? CellCommands::pick(context.scene, *context.actedOn) : std::nullopt;
    if (!color) {
        return { .line = "Nothing to pick" };
    }
    state.colors.take(*color);
    char line[32];
    std::snprintf(line, sizeof line, "Picked color #%06X", static_cast<unsigned>(color->rgb()));
    return { .line = line, .request = ToolRequest::colorChanged };
}

} // namespace VoxmereEditing::Tools
