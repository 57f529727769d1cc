#include "placeInBox.h"

#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in every free cell of the shell of the ellipsoid the box holds.
ToolOutcome ellipsoidShell(const ToolContext& context, ToolState&)
{
    return placeInBox(context, &Box::volume, fillEllipsoidShell, "Shell", "fill with a shell");
}

} // namespace VoxmereEditing::Tools
