#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in every free cell of the box.
ToolOutcome fill(const ToolContext& context, ToolState&)
{
    if (!context.box) {
        return { .refusal = BoxTools::noBox };
    }
    const std::string tooBig = "A box of " + BoxTools::sizeText(*context.box) + " is too big to fill";
    if (context.box->volume() > BoxTools::mostPlacedCells) {
        return { .refusal = tooBig };
    }
    return { .step = fillBox(context.scene, context.at(*context.box), context.color),
             .edits = true,
             .name = "Fill",
             .tooManyRefusal = tooBig + " with the mirror on" };
}

} // namespace VoxmereEditing::Tools
