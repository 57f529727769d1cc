#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/Mirror.h>

#include <algorithm>
#include <cstdint>
#include <unordered_set>

namespace VoxmereEditing {

using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

Mirror::Mirror(MirrorAxis axis, const Cell& through, bool onEdge)
    : mirrorAxis(axis)
    , planeCell(axis == MirrorAxis::x ? through.x : through.z)
    , betweenCells(onEdge)
{
}

int Mirror::reflect(int coordinate) const
{
    const std::int64_t beyond = VoxmereScene::cellLimit + 1;
    return static_cast<int>(
        std::clamp(2 * std::int64_t { planeCell } + (betweenCells ? 1 : 0) - coordinate, -beyond, beyond));
}

Cell Mirror::reflect(const Cell& cell) const
{
    return mirrorAxis == MirrorAxis::x ? Cell { reflect(cell.x), cell.y, cell.z }
                                       : Cell { cell.x, cell.y, reflect(cell.z) };
}

// Reflecting swaps which corner is lower on the mirrored axis, and Box's constructor sorts them
// again.
Box Mirror::reflect(const Box& box) const { return { reflect(box.lowest()), reflect(box.highest()) }; }

std::vector<Cube> Mirror::reflect(const std::vector<Cube>& cubes) const
{
    std::vector<Cube> reflected;
    reflected.reserve(cubes.size());
    for (const Cube& cube : cubes) {
        reflected.push_back({ reflect(cube.cell), cube.color });
    }
    return reflected;
}

std::vector<SceneChange> Mirror::join(std::vector<SceneChange> step, const std::vector<SceneChange>& reflected)
{
    std::unordered_set<Cell, VoxmereScene::CellHash> changed;
    changed.reserve(step.size());
    for (const SceneChange& change : step) {
        changed.insert(change.cell);
    }
    for (const SceneChange& change : reflected) {
        if (!changed.contains(change.cell)) {
            step.push_back(change);
        }
    }
    return step;
}

} // namespace VoxmereEditing
