#include "placeInBox.h"

#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in every free cell of the box's six sides.
ToolOutcome hollow(const ToolContext& context, ToolState&)
{
    return placeInBox(context, &Box::cellsOnSides, hollowBox, "Hollow", "hollow");
}

} // namespace VoxmereEditing::Tools
