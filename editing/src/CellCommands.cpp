/*
 * Builds the change for a single cell, or an empty step when the cell is free or already has the
 * wanted colour. Remove and paint both read the present colour through pick, so the change carries
 * what the scene really holds.
 */
#include <VoxmereEditing/CellCommands.h>

namespace VoxmereEditing {

using VoxmereScene::SceneChange;

std::vector<SceneChange> CellCommands::remove(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cell)
{
    if (const auto color = pick(scene, cell)) {
        return { { cell, *color, std::nullopt } };
    }
    return {};
}

std::vector<SceneChange> CellCommands::paint(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cell,
                                             const VoxmereScene::Color& color)
{
    const auto before = pick(scene, cell);
    if (!before || *before == color) {
        return {};
    }
    return { { cell, *before, color } };
}

std::optional<VoxmereScene::Color> CellCommands::pick(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cell)
{
    if (const VoxmereScene::Cube* cube = scene.cubeAt(cell)) {
        return cube->color;
    }
    return std::nullopt;
}

} // namespace VoxmereEditing
