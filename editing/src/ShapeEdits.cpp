#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/ShapeEdits.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace VoxmereEditing {

using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Cube;
using VoxmereScene::ModelId;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

namespace {

    void placeIfFree(const Scene& scene, const Cell& cell, Color color, std::vector<SceneChange>& step)
    {
        if (!scene.contains(cell) && withinCellLimit(cell)) {
            step.push_back({ cell, std::nullopt, color });
        }
    }

    // Where the centres of a box's cells lie from its middle, as a share of half its size along each axis: every
    // cell of the box from -1 to 1, exclusive, and the same for cells at the same distance either side.
    class Stretch {
    public:
        explicit Stretch(const Box& box)
            : lowest(box.lowest())
            , sizes { static_cast<double>(box.width()), static_cast<double>(box.height()),
                      static_cast<double>(box.depth()) }
        {
        }

        // The sum of the squares of the shares, the axis left out not counted.
        double squared(const Cell& cell, std::optional<Axis> leftOut = std::nullopt) const
        {
            const std::array<std::int64_t, 3> from
                = { std::int64_t { cell.x } - lowest.x, std::int64_t { cell.y } - lowest.y,
                    std::int64_t { cell.z } - lowest.z };
            double sum = 0;
            for (int axis = 0; axis < 3; axis++) {
                if (leftOut && static_cast<int>(*leftOut) == axis) {
                    continue;
                }
                const double share = (2.0 * static_cast<double>(from[axis]) + 1.0 - sizes[axis]) / sizes[axis];
                sum += share * share;
            }
            return sum;
        }

    private:
        Cell lowest;
        std::array<double, 3> sizes;
    };

    template <typename Inside>
    std::vector<SceneChange> placeWhere(const Scene& scene, const Box& box, Color color, Inside inside)
    {
        std::vector<SceneChange> step;
        box.forEachCell([&](const Cell& cell) {
            if (inside(cell)) {
                placeIfFree(scene, cell, color, step);
            }
        });
        return step;
    }

} // namespace

std::vector<SceneChange> fillEllipsoid(const Scene& scene, const Box& box, Color color)
{
    const Stretch stretch(box);
    return placeWhere(scene, box, color, [&](const Cell& cell) { return stretch.squared(cell) <= 1.0; });
}

std::vector<SceneChange> fillEllipsoidShell(const Scene& scene, const Box& box, Color color)
{
    const Stretch stretch(box);
    const auto inside = [&](const Cell& cell) { return box.contains(cell) && stretch.squared(cell) <= 1.0; };
    return placeWhere(scene, box, color, [&](const Cell& cell) {
        if (!inside(cell)) {
            return false;
        }
        const auto& [x, y, z] = cell;
        const std::array<Cell, 6> neighbours = { Cell { x - 1, y, z }, Cell { x + 1, y, z }, Cell { x, y - 1, z },
                                                 Cell { x, y + 1, z }, Cell { x, y, z - 1 }, Cell { x, y, z + 1 } };
        return std::any_of(neighbours.begin(), neighbours.end(),
                           [&](const Cell& neighbour) { return !inside(neighbour); });
    });
}

std::vector<SceneChange> fillCylinder(const Scene& scene, const Box& box, Axis axis, Color color)
{
    const Stretch stretch(box);
    return placeWhere(scene, box, color, [&](const Cell& cell) { return stretch.squared(cell, axis) <= 1.0; });
}

std::vector<SceneChange> fillWalls(const Scene& scene, const Box& box, Color color)
{
    std::vector<SceneChange> step;
    const Cell& lowest = box.lowest();
    const Cell& highest = box.highest();
    const auto cell = [](std::int64_t x, std::int64_t y, std::int64_t z) {
        return Cell { static_cast<int>(x), static_cast<int>(y), static_cast<int>(z) };
    };
    for (std::int64_t y = lowest.y; y <= highest.y; y++) {
        for (std::int64_t z = lowest.z; z <= highest.z; z++) {
            if (z != lowest.z && z != highest.z && box.width() > 2) {
                placeIfFree(scene, cell(lowest.x, y, z), color, step);
                placeIfFree(scene, cell(highest.x, y, z), color, step);
                continue;
            }
            for (std::int64_t x = lowest.x; x <= highest.x; x++) {
                placeIfFree(scene, cell(x, y, z), color, step);
            }
        }
    }
    return step;
}

std::uint64_t cellsOnWalls(const Box& box)
{
    const auto width = static_cast<std::uint64_t>(box.width());
    const auto depth = static_cast<std::uint64_t>(box.depth());
    const std::uint64_t layer = width > 2 && depth > 2 ? width * depth - (width - 2) * (depth - 2) : width * depth;
    // At most four sides of 2^25 cells squared: no overflow.
    return layer * static_cast<std::uint64_t>(box.height());
}

std::uint64_t lineLength(const Cell& from, const Cell& to)
{
    const auto extent = [](int one, int other) { return std::llabs(std::int64_t { other } - one); };
    return static_cast<std::uint64_t>(std::max({ extent(from.x, to.x), extent(from.y, to.y), extent(from.z, to.z) }))
           + 1;
}

std::vector<Cell> lineCells(const Cell& from, const Cell& to)
{
    const auto steps = static_cast<std::int64_t>(lineLength(from, to)) - 1;
    // The nearest whole cell to start + extent * step / steps, a half rounded up.
    const auto along = [&](int start, int end, std::int64_t step) {
        if (steps == 0) {
            return start;
        }
        const std::int64_t twice = 2 * (std::int64_t { end } - start) * step + steps;
        const std::int64_t whole = 2 * steps;
        const std::int64_t rounded = twice >= 0 ? twice / whole : -((-twice + whole - 1) / whole);
        return static_cast<int>(start + rounded);
    };
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(steps + 1));
    for (std::int64_t step = 0; step <= steps; step++) {
        cells.push_back({ along(from.x, to.x, step), along(from.y, to.y, step), along(from.z, to.z, step) });
    }
    return cells;
}

std::vector<SceneChange> fillCells(const Scene& scene, const std::vector<Cell>& cells, Color color)
{
    std::vector<SceneChange> step;
    for (const Cell& cell : cells) {
        placeIfFree(scene, cell, color, step);
    }
    return step;
}

std::vector<SceneChange> replaceColor(const Scene& scene, const Box* box, ModelId model, Color from, Color to)
{
    std::vector<SceneChange> step;
    if (from == to) {
        return step;
    }
    if (box) {
        for (const Cube& cube : cubesInBox(scene, *box)) {
            if (cube.color == from && scene.modelOf(cube.cell) == model) {
                step.push_back({ cube.cell, from, to, model });
            }
        }
        return step;
    }
    scene.forEachCube([&](const Cube& cube, ModelId cubeModel) {
        if (cube.color == from && cubeModel == model) {
            step.push_back({ cube.cell, from, to, model });
        }
    });
    return step;
}

Box brushBox(const Cell& centre, int size)
{
    const int before = (size - 1) / 2;
    const int after = size - 1 - before;
    return { { centre.x - before, centre.y - before, centre.z - before },
             { centre.x + after, centre.y + after, centre.z + after } };
}

} // namespace VoxmereEditing
