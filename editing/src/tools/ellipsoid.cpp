#include "placeInBox.h"

#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in every free cell of the ellipsoid the box holds.
ToolOutcome ellipsoid(const ToolContext& context, ToolState&)
{
    return placeInBox(context, &Box::volume, fillEllipsoid, "Ellipsoid", "fill with an ellipsoid");
}

} // namespace VoxmereEditing::Tools
