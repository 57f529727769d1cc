#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/TransformEdits.h>

#include <unordered_set>

namespace VoxmereEditing {

using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::ModelId;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

std::vector<Cube> cubesOfModelInBox(const Scene& scene, const Box& box, ModelId model)
{
    auto cubes = cubesInBox(scene, box);
    std::erase_if(cubes, [&](const Cube& cube) { return scene.modelOf(cube.cell) != model; });
    return cubes;
}

std::vector<SceneChange> moveCubes(const Scene& scene, const std::vector<Cube>& cubes, const CellTransform& transform,
                                   ModelId model)
{
    std::vector<SceneChange> step;
    step.reserve(cubes.size());
    std::unordered_set<Cell, VoxmereScene::CellHash> landing;
    landing.reserve(cubes.size());
    std::vector<Cell> staying;
    for (const Cube& cube : cubes) {
        const Cell image = transform.apply(cube.cell);
        if (!withinCellLimit(image)) {
            staying.push_back(cube.cell);
            continue;
        }
        landing.insert(image);
        const Cube* present = scene.cubeAt(image);
        if (!present) {
            step.push_back({ image, std::nullopt, cube.color, model });
            continue;
        }
        const auto presentModel = scene.modelOf(image);
        if (presentModel != model) {
            step.push_back({ image, present->color, std::nullopt, *presentModel });
            step.push_back({ image, std::nullopt, cube.color, model });
        } else if (present->color != cube.color) {
            step.push_back({ image, present->color, cube.color, model });
        }
    }
    landing.insert(staying.begin(), staying.end());
    // Newest first, as clearing a box removes them.
    for (auto cube = cubes.rbegin(); cube != cubes.rend(); cube++) {
        if (!landing.contains(cube->cell)) {
            step.push_back({ cube->cell, cube->color, std::nullopt, model });
        }
    }
    return step;
}

} // namespace VoxmereEditing
