#include "reshapeCubes.h"

#include <VoxmereEditing/TransformEdits.h>

#include <cmath>

namespace VoxmereEditing::Tools {

ToolOutcome reshapeCubes(const ToolContext& context, const std::vector<VoxmereScene::Cube>& cubes,
                         const CellTransform& transform, const char* name)
{
    std::vector<VoxmereScene::Cube> present;
    present.reserve(cubes.size());
    for (const auto& cube : cubes) {
        const VoxmereScene::Cell cell = context.at(cube.cell);
        const VoxmereScene::Cube* found = context.scene.cubeAt(cell);
        if (found && context.scene.modelOf(cell) == context.model) {
            present.push_back(*found);
        }
    }
    CellTransform seen = transform;
    if (context.isReflected()) {
        const auto mirror = CellTransform::reflection(*context.mirror);
        seen = mirror.then(transform).then(mirror);
    }
    return { .step = moveCubes(context.scene, present, seen, context.model), .edits = true, .name = name };
}

} // namespace VoxmereEditing::Tools
