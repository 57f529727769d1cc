#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in every free cell of the box's six sides.
ToolOutcome hollow(const ToolContext& context, ToolState&)
{
    if (!context.box) {
        return { .refusal = BoxTools::noBox };
    }
    const std::string tooBig = "A box of " + BoxTools::sizeText(*context.box) + " is too big to hollow";
    if (context.box->cellsOnSides() > BoxTools::mostPlacedCells) {
        return { .refusal = tooBig };
    }
    return { .step = hollowBox(context.scene, context.at(*context.box), context.color),
             .edits = true,
             .name = "Hollow",
             .tooManyRefusal = tooBig + " with the mirror on" };
}

} // namespace VoxmereEditing::Tools
