#include "reshapeCubes.h"

#include <VoxmereEditing/TransformEdits.h>
#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

#include <algorithm>

namespace VoxmereEditing::Tools {

// Lifts the current model's cubes of the box, or without a box the whole model, to be put down where the cursor
// takes them; the box's mark goes, as it would run on to the cursor.
ToolOutcome lift(const ToolContext& context, ToolState& state)
{
    if (state.lifted) {
        return { .line = state.lifted->statusText() };
    }
    std::vector<VoxmereScene::Cube> cubes;
    if (context.box) {
        cubes = cubesOfModelInBox(context.scene, *context.box, context.model);
    } else {
        context.scene.forEachCube([&](const VoxmereScene::Cube& cube, VoxmereScene::ModelId model) {
            if (model == context.model) {
                cubes.push_back(cube);
            }
        });
    }
    if (cubes.empty()) {
        return { .line = context.box ? "Nothing to lift in the box" : "Nothing to lift: the model has no cubes" };
    }
    VoxmereScene::Cell lowest = cubes.front().cell;
    for (const auto& cube : cubes) {
        lowest = { std::min(lowest.x, cube.cell.x), std::min(lowest.y, cube.cell.y), std::min(lowest.z, cube.cell.z) };
    }
    if (context.box) {
        lowest = context.box->lowest();
        state.boxes.dropMark();
    }
    state.lifted.emplace(context.model, lowest, std::move(cubes));
    std::string line = state.lifted->statusText();
    line[0] = 'L';
    return { .line = line };
}

// The lifted cubes put down with their lowest corner at the cursor's cell, as one step.
ToolOutcome putDown(const ToolContext& context, ToolState& state)
{
    const auto transform = state.lifted->landingAt(context.cursor);
    auto outcome = reshapeCubes(context, state.lifted->cubes(), transform, "Move");
    // The mirror's image is made after the step itself, from the same lifted cubes.
    if (!context.mirror || context.isReflected()) {
        state.lifted.reset();
    }
    return outcome;
}

} // namespace VoxmereEditing::Tools
