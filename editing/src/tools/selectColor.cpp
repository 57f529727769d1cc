#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// The digit's entry: 1 to 8 the palette's, 9 the picked or typed colour.
ToolOutcome selectColor(const ToolContext& context, ToolState& state)
{
    const std::size_t entry = static_cast<std::size_t>(context.key.at(0) - '1');
    if (entry < ColorChoice::paletteSize) {
        state.colors.select(entry);
    } else if (!state.colors.selectNinth()) {
        return { .line = "No picked or typed color yet" };
    }
    return { .line = "Selected color " + std::to_string(entry + 1), .request = ToolRequest::colorChanged };
}

} // namespace VoxmereEditing::Tools
