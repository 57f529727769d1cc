#include "placeInBox.h"

#include "brush.h"

#include <VoxmereEditing/BoxTools.h>

#include <string>

namespace VoxmereEditing::Tools {

ToolOutcome placeInBox(const ToolContext& context, const std::function<std::uint64_t(const Box&)>& cells,
                       const BoxPlacement& placement, const char* name, const char* verb)
{
    if (!context.box) {
        return { .refusal = BoxTools::noBox };
    }
    const std::string tooBig = "A box of " + BoxTools::sizeText(*context.box) + " is too big to " + verb;
    if (cells(*context.box) > BoxTools::mostPlacedCells) {
        return { .refusal = tooBig };
    }
    return { .step = inCurrentModel(context, placement(context.scene, context.at(*context.box), context.color)),
             .edits = true,
             .name = name,
             .tooManyRefusal = tooBig + " with the mirror on" };
}

} // namespace VoxmereEditing::Tools
