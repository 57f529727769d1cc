#include "placeInBox.h"

#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A cube of the current colour in every free cell of the upright cylinder the box holds.
ToolOutcome cylinder(const ToolContext& context, ToolState&)
{
    return placeInBox(
        context, &Box::volume,
        [](const VoxmereScene::Scene& scene, const Box& box, VoxmereScene::Color color) {
            return fillCylinder(scene, box, Axis::y, color);
        },
        "Cylinder", "fill with a cylinder");
}

} // namespace VoxmereEditing::Tools
