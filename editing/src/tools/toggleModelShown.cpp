#include <VoxmereEditing/CurrentModel.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

namespace VoxmereEditing::Tools {

// Hides the current model, or shows it again: a step of the history, saved with the scene.
ToolOutcome toggleModelShown(const ToolContext& context, ToolState&)
{
    const std::size_t position = CurrentModel::positionOf(context.scene, context.model);
    const VoxmereScene::Model& before = context.scene.models()[position];
    VoxmereScene::Model after = before;
    after.shown = !before.shown;
    return { .modelStep = { { position, before, after } },
             .line = (after.shown ? "Shown: " : "Hidden: ") + CurrentModel::named(context.scene, context.model) };
}

} // namespace VoxmereEditing::Tools
