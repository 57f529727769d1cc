#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// Every cube of the current model with the colour of the cube acted on takes the current colour: in the box, or
// without one in the whole model. The colour is the one acted on even in the mirror image, which only moves the box.
ToolOutcome replaceColor(const ToolContext& context, ToolState&)
{
    const VoxmereScene::Cube* cube = context.actedOn ? context.scene.cubeAt(*context.actedOn) : nullptr;
    if (!cube) {
        return { .line = "Nothing to replace: no cube there" };
    }
    const auto box = context.box ? std::optional(context.at(*context.box)) : std::nullopt;
    return { .step = replaceColor(context.scene, box ? &*box : nullptr, context.model, cube->color, context.color),
             .edits = true,
             .name = "Replace" };
}

} // namespace VoxmereEditing::Tools
