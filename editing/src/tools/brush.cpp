#include "brush.h"

#include <VoxmereEditing/ShapeEdits.h>

namespace VoxmereEditing::Tools {

std::optional<Box> brushAround(const ToolContext& context, const ToolState& state, const VoxmereScene::Cell& cell)
{
    if (state.brushSize <= 1) {
        return std::nullopt;
    }
    return context.at(brushBox(cell, state.brushSize));
}

std::vector<VoxmereScene::SceneChange> inCurrentModel(const ToolContext& context,
                                                      std::vector<VoxmereScene::SceneChange> step)
{
    std::erase_if(step, [&](const VoxmereScene::SceneChange& change) {
        return change.before && context.scene.modelOf(change.cell) != context.model;
    });
    for (auto& change : step) {
        change.model = context.model;
    }
    return step;
}

} // namespace VoxmereEditing::Tools
