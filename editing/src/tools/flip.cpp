#include "reshapeCubes.h"

#include <VoxmereEditing/TransformEdits.h>
#include <VoxmereEditing/ToolState.h>

#include <cmath>

namespace VoxmereEditing::Tools {

// The box's cubes mirrored across its centre plane: left to right as the view sees them, with Shift top to bottom.
ToolOutcome flip(const ToolContext& context, ToolState&)
{
    if (!context.box) {
        return { .refusal = BoxTools::noBox };
    }
    // Left to right runs across the horizontal axis the view looks along least.
    const auto& view = context.viewDirection;
    const auto axis = context.key.starts_with("Shift+")      ? CellTransform::Axis::y
                      : std::abs(view.x) >= std::abs(view.z) ? CellTransform::Axis::z
                                                             : CellTransform::Axis::x;
    return reshapeCubes(context, cubesOfModelInBox(context.scene, *context.box, context.model),
                        CellTransform::flip(*context.box, axis), "Flip");
}

} // namespace VoxmereEditing::Tools
