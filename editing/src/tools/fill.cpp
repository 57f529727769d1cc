#include "placeInBox.h"

#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in every free cell of the box.
ToolOutcome fill(const ToolContext& context, ToolState&)
{
    return placeInBox(context, &Box::volume, fillBox, "Fill", "fill");
}

} // namespace VoxmereEditing::Tools
