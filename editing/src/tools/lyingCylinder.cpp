#include "placeInBox.h"

#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// The same for the cylinder lying along the axis the view looks along most; upright when the view looks down.
ToolOutcome lyingCylinder(const ToolContext& context, ToolState&)
{
    return placeInBox(
        context, &Box::volume,
        [&](const VoxmereScene::Scene& scene, const Box& box, VoxmereScene::Color color) {
            return fillCylinder(scene, box, context.viewAxis(), color);
        },
        "Cylinder", "fill with a cylinder");
}

} // namespace VoxmereEditing::Tools
