#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

#include <algorithm>
#include <string>

namespace VoxmereEditing::Tools {

// "-" makes the brush a cell smaller, "=" a cell larger, within 1 and the largest.
ToolOutcome changeBrushSize(const ToolContext& context, ToolState& state)
{
    const int wanted = state.brushSize + (context.key == "-" ? -1 : 1);
    const int size = std::clamp(wanted, 1, ToolState::largestBrush);
    state.brushSize = size;
    const std::string sizeText = std::to_string(size);
    return { .line = "Brush " + sizeText + "\u00d7" + sizeText + "\u00d7" + sizeText
                     + (wanted != size ? (size == 1 ? ", the smallest" : ", the largest") : "") };
}

} // namespace VoxmereEditing::Tools
