#include "brush.h"

#include <VoxmereEditing/BoxTools.h>
#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A line of cubes of the current colour from the marked corner to the cursor's cell, in its free cells. The box
// keeps its corners lowest and highest; the marked one is the corner the cursor is not at, axis by axis.
ToolOutcome line(const ToolContext& context, ToolState&)
{
    if (!context.box) {
        return { .refusal = BoxTools::noBox };
    }
    const Box& box = *context.box;
    const auto& cursor = context.cursor;
    const auto other = [](int at, int lowest, int highest) { return at == lowest ? highest : lowest; };
    const VoxmereScene::Cell marked
        = { other(cursor.x, box.lowest().x, box.highest().x), other(cursor.y, box.lowest().y, box.highest().y),
            other(cursor.z, box.lowest().z, box.highest().z) };
    const std::string tooLong = "A line of " + std::to_string(lineLength(marked, cursor)) + " cells is too long";
    if (lineLength(marked, cursor) > BoxTools::mostPlacedCells) {
        return { .refusal = tooLong };
    }
    auto cells = lineCells(marked, cursor);
    for (auto& cell : cells) {
        cell = context.at(cell);
    }
    return { .step = inCurrentModel(context, fillCells(context.scene, cells, context.color)),
             .edits = true,
             .name = "Line",
             .tooManyRefusal = tooLong + " with the mirror on" };
}

} // namespace VoxmereEditing::Tools
