#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/Clipboard.h>

#include <cstdint>

namespace VoxmereEditing {

using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

Clipboard::Clipboard(const Scene& scene, const Box& box, VoxmereScene::ModelId model)
    : copied(cubesInBox(scene, box))
{
    if (scene.models().size() > 1) {
        std::erase_if(copied, [&](const Cube& cube) { return scene.modelOf(cube.cell) != model; });
    }
    const Cell& lowest = box.lowest();
    for (Cube& cube : copied) {
        cube.cell = { cube.cell.x - lowest.x, cube.cell.y - lowest.y, cube.cell.z - lowest.z };
    }
}

std::vector<Cube> Clipboard::placedAt(const Cell& corner) const
{
    const auto within
        = [](std::int64_t value) { return value >= -VoxmereScene::cellLimit && value <= VoxmereScene::cellLimit; };
    std::vector<Cube> placed;
    placed.reserve(copied.size());
    for (const Cube& cube : copied) {
        // Summed wider than a cell, so that a far corner cannot overflow.
        const std::int64_t x = std::int64_t { corner.x } + cube.cell.x;
        const std::int64_t y = std::int64_t { corner.y } + cube.cell.y;
        const std::int64_t z = std::int64_t { corner.z } + cube.cell.z;
        if (within(x) && within(y) && within(z)) {
            placed.push_back({ { static_cast<int>(x), static_cast<int>(y), static_cast<int>(z) }, cube.color });
        }
    }
    return placed;
}

std::vector<SceneChange> Clipboard::paste(const Scene& scene, const Cell& corner) const
{
    return putCubes(scene, placedAt(corner));
}

} // namespace VoxmereEditing
