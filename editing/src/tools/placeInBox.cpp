#include "placeInBox.h"

#include <VoxmereEditing/BoxTools.h>

#include <string>

namespace VoxmereEditing::Tools {

ToolOutcome placeInBox(const ToolContext& context, std::uint64_t (Box::*cells)() const, BoxPlacement placement,
                       const char* name, const char* verb)
{
    if (!context.box) {
        return { .refusal = BoxTools::noBox };
    }
    const std::string tooBig = "A box of " + BoxTools::sizeText(*context.box) + " is too big to " + verb;
    if (((*context.box).*cells)() > BoxTools::mostPlacedCells) {
        return { .refusal = tooBig };
    }
    return { .step = placement(context.scene, context.at(*context.box), context.color),
             .edits = true,
             .name = name,
             .tooManyRefusal = tooBig + " with the mirror on" };
}

} // namespace VoxmereEditing::Tools
