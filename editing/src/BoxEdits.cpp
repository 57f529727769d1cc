/*
 * Turns edits of boxes and cube lists into changes against a scene that is only read; the caller
 * applies them. Cells that would stay as they are give no change, and an empty colour before or
 * after stands for no cube. Placing also skips cells beyond the cell limit, while clearing and
 * painting start from the cubes that cubesInBox finds.
 */
#include <VoxmereEditing/BoxEdits.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace VoxmereEditing {

using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Cube;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

namespace {

    // Room for the changes of a box ahead, but no more than a large fill takes, whatever the box.
    std::size_t expectedChanges(const Box& box)
    {
        // Compared in 64 bits before narrowing, so even a volume too large for size_t comes out as
        // 1048576.
        return static_cast<std::size_t>(std::min<std::uint64_t>(box.volume(), std::uint64_t { 1 } << 20));
    }

    // Adds a placement when the cell is free and a cube may stand there.
    void placeIfFree(const Scene& scene, const Cell& cell, Color color, std::vector<SceneChange>& step)
    {
        if (!scene.contains(cell) && withinCellLimit(cell)) {
            step.push_back({ cell, std::nullopt, color });
        }
    }

} // namespace

std::vector<SceneChange> fillBox(const Scene& scene, const Box& box, Color color)
{
    std::vector<SceneChange> step;
    step.reserve(expectedChanges(box));
    box.forEachCell([&](const Cell& cell) { placeIfFree(scene, cell, color, step); });
    return step;
}

// The step holds placements only, so cubes already inside the box stay where they are.
std::vector<SceneChange> hollowBox(const Scene& scene, const Box& box, Color color)
{
    std::vector<SceneChange> step;
    box.forEachCellOnSides([&](const Cell& cell) { placeIfFree(scene, cell, color, step); });
    return step;
}

std::vector<SceneChange> clearBox(const Scene& scene, const Box& box)
{
    std::vector<SceneChange> step;
    const auto inside = cubesInBox(scene, box);
    step.reserve(inside.size());
    // Newest first, as taking a step back removes them, which is what drawn scenes take out fastest.
    for (auto cube = inside.rbegin(); cube != inside.rend(); cube++) {
        step.push_back({ cube->cell, cube->color, std::nullopt });
    }
    return step;
}

std::vector<SceneChange> paintBox(const Scene& scene, const Box& box, Color color)
{
    std::vector<SceneChange> step;
    for (const Cube& cube : cubesInBox(scene, box)) {
        if (cube.color != color) {
            step.push_back({ cube.cell, cube.color, color });
        }
    }
    return step;
}

// Unlike a fill, this also recolours a cube already in the way. Each entry is compared with the
// scene as it stands, not with earlier entries, so a cell listed twice can yield two changes.
std::vector<SceneChange> putCubes(const Scene& scene, const std::vector<Cube>& cubes)
{
    std::vector<SceneChange> step;
    step.reserve(cubes.size());
    for (const Cube& cube : cubes) {
        if (!withinCellLimit(cube.cell)) {
            continue;
        }
        const Cube* present = scene.cubeAt(cube.cell);
        if (!present) {
            step.push_back({ cube.cell, std::nullopt, cube.color });
        } else if (present->color != cube.color) {
            step.push_back({ cube.cell, present->color, cube.color });
        }
    }
    return step;
}

std::vector<Cube> cubesInBox(const Scene& scene, const Box& box)
{
    std::vector<Cube> inside;
    // Takes the shorter walk: a box of 8 cells in a scene of 1000 cubes needs 8 lookups, while a
    // box of 5000 cells needs one pass over the 1000 cubes. The result follows the box's order in
    // the first case and the scene's in the second.
    if (box.volume() <= scene.size()) {
        box.forEachCell([&](const Cell& cell) {
            if (const Cube* cube = scene.cubeAt(cell)) {
                inside.push_back(*cube);
            }
        });
        return inside;
    }
    for (const Cube& cube : scene.cubes()) {
        if (box.contains(cube.cell)) {
            inside.push_back(cube);
        }
    }
    return inside;
}

bool withinCellLimit(const Cell& cell)
{
    // Widened to long long first, since the lowest int has no positive counterpart in an int.
    const auto within = [](int value) { return std::llabs(value) <= VoxmereScene::cellLimit; };
    return within(cell.x) && within(cell.y) && within(cell.z);
}

} // namespace VoxmereEditing
