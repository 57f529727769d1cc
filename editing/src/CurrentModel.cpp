#include <VoxmereEditing/CurrentModel.h>

#include <algorithm>

namespace VoxmereEditing {

std::size_t CurrentModel::positionOf(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model)
{
    const auto& models = scene.models();
    const auto found = std::find_if(models.begin(), models.end(),
                                    [model](const VoxmereScene::Model& each) { return each.id == model; });
    return found == models.end() ? 0 : static_cast<std::size_t>(found - models.begin());
}

VoxmereScene::ModelId CurrentModel::stepped(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model, int steps)
{
    const auto count = static_cast<long>(scene.models().size());
    const long position = (static_cast<long>(positionOf(scene, model)) + steps % count + count) % count;
    return scene.models()[static_cast<std::size_t>(position)].id;
}

std::string CurrentModel::named(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model)
{
    const std::size_t position = positionOf(scene, model);
    const VoxmereScene::Model& named = scene.models()[position];
    return "model " + std::to_string(position + 1) + "/" + std::to_string(scene.models().size())
           + (named.name.empty() ? "" : " " + named.name);
}

std::string CurrentModel::statusText(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model)
{
    if (scene.models().size() == 1) {
        return {};
    }
    return named(scene, model) + (scene.models()[positionOf(scene, model)].shown ? "" : " (hidden)");
}

std::string CurrentModel::hiddenRefusal(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model)
{
    return scene.models()[positionOf(scene, model)].shown
               ? std::string()
               : "Not changed: the current model is hidden (" + named(scene, model) + "); I shows it";
}

} // namespace VoxmereEditing
