#include "placeInBox.h"

#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in every free cell of the box's four upright sides.
ToolOutcome walls(const ToolContext& context, ToolState&)
{
    return placeInBox(context, cellsOnWalls, fillWalls, "Walls", "fill with walls");
}

} // namespace VoxmereEditing::Tools
