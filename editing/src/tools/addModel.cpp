#include <VoxmereEditing/CurrentModel.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

#include <algorithm>
#include <string>

namespace VoxmereEditing::Tools {

// An empty model after the current one, made current; named "model N" after its place, as MagicaVoxel's new
// objects are numbered, skipping a name another model has.
ToolOutcome addModel(const ToolContext& context, ToolState& state)
{
    const auto& models = context.scene.models();
    const auto id = context.scene.freeModelId();
    if (!id) {
        return { .refusal = "No model added: a scene holds at most 65536 models" };
    }
    VoxmereScene::Model model;
    model.id = *id;
    for (std::size_t number = models.size() + 1; model.name.empty(); number++) {
        const std::string name = "model " + std::to_string(number);
        if (std::none_of(models.begin(), models.end(),
                         [&](const VoxmereScene::Model& other) { return other.name == name; })) {
            model.name = name;
        }
    }
    const std::size_t position = CurrentModel::positionOf(context.scene, context.model) + 1;
    state.model = *id;
    return { .modelStep = { { position, std::nullopt, model } },
             .line = "New: model " + std::to_string(position + 1) + "/" + std::to_string(models.size() + 1) + " "
                     + model.name };
}

} // namespace VoxmereEditing::Tools
