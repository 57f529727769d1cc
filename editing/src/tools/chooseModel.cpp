#include <VoxmereEditing/CurrentModel.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// "[" makes the model before the current one current, "]" the one after, wrapping round at either end.
ToolOutcome chooseModel(const ToolContext& context, ToolState& state)
{
    state.model = CurrentModel::stepped(context.scene, context.model, context.key == "[" ? -1 : 1);
    return { .line = "Current: " + CurrentModel::named(context.scene, state.model) };
}

} // namespace VoxmereEditing::Tools
