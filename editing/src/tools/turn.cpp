#include "reshapeCubes.h"

#include <VoxmereEditing/TransformEdits.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// A quarter turn of the box's cubes about the upright axis through its centre; with Shift about the axis the view
// looks along most. The box's mark follows its cubes.
ToolOutcome turn(const ToolContext& context, ToolState& state)
{
    if (!context.box) {
        return { .refusal = BoxTools::noBox };
    }
    const auto axis = context.key.starts_with("Shift+") ? context.viewAxis() : CellTransform::Axis::y;
    const auto transform = CellTransform::quarterTurn(*context.box, axis);
    // A box across the axis of sides alike is its own image, and a mark moved would take it elsewhere.
    if (!context.isReflected() && transform.apply(*context.box) != *context.box) {
        state.boxes.moveMark(transform);
    }
    return reshapeCubes(context, cubesOfModelInBox(context.scene, *context.box, context.model), transform, "Turn");
}

} // namespace VoxmereEditing::Tools
