#include <Voxmere/ScenePalette.h>

namespace Voxmere {

std::vector<VoxmereScene::Color> ScenePalette::colors() const
{
    std::vector<VoxmereScene::Color> colors;
    colors.reserve(cubesOfColor.size());
    for (const auto& [rgb, cubes] : cubesOfColor) {
        colors.push_back({ static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                           static_cast<std::uint8_t>(rgb) });
    }
    return colors;
}

void ScenePalette::sceneDidTake(const VoxmereScene::Scene&, const std::vector<VoxmereScene::SceneChange>& taken, Taking)
{
    for (const auto& change : taken) {
        if (change.before) {
            count(*change.before, false);
        }
        if (change.after) {
            count(*change.after, true);
        }
    }
}

void ScenePalette::sceneWasReplaced(const VoxmereScene::Scene& scene)
{
    cubesOfColor.clear();
    scene.forEachCube([this](const VoxmereScene::Cube& cube, VoxmereScene::ModelId) { count(cube.color, true); });
}

void ScenePalette::count(const VoxmereScene::Color& color, bool added)
{
    if (added) {
        cubesOfColor[color.rgb()]++;
    } else if (const auto found = cubesOfColor.find(color.rgb()); found != cubesOfColor.end() && --found->second == 0) {
        cubesOfColor.erase(found);
    }
}

} // namespace Voxmere
