/*
 * Checks the search for the first cube or the ground along a line, once with worked cases and once
 * with random lines compared with points sampled along them. Cells come from truncating
 * coordinates toward zero, so cell 0 reaches from -1 to 1 and is two units wide, while the others
 * are one unit wide. The expected cells on the negative side make sense only with this in mind.
 */
#include <VoxmereEditing/Aim.h>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using VoxmereEditing::Aim;
using VoxmereScene::Cell;
using VoxmereScene::Scene;

// All cubes share one colour, as the tests compare cells only.
Scene sceneOf(const std::vector<Cell>& cells)
{
    Scene scene;
    for (const Cell& cell : cells) {
        scene.place({ cell, { 10, 20, 30 } });
    }
    return scene;
}

// Targets are compared as text, so that one check covers a cube, the ground and no target at all,
// and a failure shows the cells in readable form.
std::string describe(const std::optional<Aim::Target>& target)
{
    if (!target) {
        return "nothing";
    }
    const auto text = [](const Cell& cell) {
        return std::to_string(cell.x) + "," + std::to_string(cell.y) + "," + std::to_string(cell.z);
    };
    return (target->cube ? "cube " + text(*target->cube) : std::string("ground")) + ", free " + text(target->freeCell);
}

// Both 0.5 and -0.5 give 0, while -3.5 gives -3, so cell -3 lies between -4 and -3.
Cell cellOfPoint(const Aim::Vector& point)
{
    return { static_cast<int>(std::trunc(point.x)), static_cast<int>(std::trunc(point.y)),
             static_cast<int>(std::trunc(point.z)) };
}

// The distance is in units only if the direction has length 1.
Aim::Vector along(const Aim::Vector& from, const Aim::Vector& unit, double distance)
{
    return { from.x + distance * unit.x, from.y + distance * unit.y, from.z + distance * unit.z };
}

// An empty expected target means that the line meets nothing, and a target without a cube means
// the ground. The direction may have any length, even zero.
struct AimCase {
    const char* name;
    std::vector<Cell> cubes;
    Aim::Vector from;
    Aim::Vector direction;
    int groundHeight;
    std::optional<Aim::Target> expected;
};

TEST(Aim, MeetsTheFirstCubeOrTheGroundAlongTheLine)
{
    // The first ground case can be followed by hand: from y 3.5 and z 0.25 the line falls as fast
    // as it moves ahead, so it meets the ground at y -1 after 4.5 units on each axis. There z is
    // 0.25 - 4.5 = -4.25, which lies in cell -4. Reach is tested in the same way: from z 0.5, cell
    // -99 begins 99.5 units away and cell -100 begins 100.5 units away, which must be too far.
    const std::vector<AimCase> cases {
        { "a cube 20 units ahead",
          { { 0, 0, -20 }, { 0, 0, -25 } },
          { 0.5, 0.5, 0.5 },
          { 0, 0, -1 },
          -1,
          Aim::Target { Cell { 0, 0, -20 }, { 0, 0, -19 } } },
        { "the nearer of two cubes, the direction's length aside",
          { { 9, 0, 0 }, { 4, 0, 0 } },
          { 0.5, 0.5, 0.5 },
          { 7, 0, 0 },
          -1,
          Aim::Target { Cell { 4, 0, 0 }, { 3, 0, 0 } } },
        { "a cube's side face, entered across x",
          { { 5, 2, -3 } },
          { 0.5, 2.5, -3.5 },
          { 1, 0.01, 0 },
          -1,
          Aim::Target { Cell { 5, 2, -3 }, { 4, 2, -3 } } },
        { "the cell round zero is two units wide",
          { { 0, 0, 0 } },
          { -5.5, 0.5, 0.5 },
          { 1, 0, 0 },
          -1,
          Aim::Target { Cell { 0, 0, 0 }, { -1, 0, 0 } } },
        { "past the wide cell comes cell 1",
          { { 1, 0, 0 } },
          { -5.5, 0.5, 0.5 },
          { 1, 0, 0 },
          -1,
          Aim::Target { Cell { 1, 0, 0 }, { 0, 0, 0 } } },
        { "a cube on the negative side, from further out",
          { { -3, 0, 0 } },
          { -8.5, 0.5, 0.5 },
          { 1, 0, 0 },
          -1,
          Aim::Target { Cell { -3, 0, 0 }, { -4, 0, 0 } } },
        { "a cube 99.5 units away is within reach",
          { { 0, 0, -99 } },
          { 0.5, 0.5, 0.5 },
          { 0, 0, -1 },
          -1,
          Aim::Target { Cell { 0, 0, -99 }, { 0, 0, -98 } } },
        { "a cube 100.5 units away is not", { { 0, 0, -100 } }, { 0.5, 0.5, 0.5 }, { 0, 0, -1 }, -1, std::nullopt },
        { "the cubes round the camera are passed through",
          { { 0, 0, 0 }, { 0, 0, -1 }, { 0, 0, -3 } },
          { 0.5, 0.5, 0.5 },
          { 0, 0, -1 },
          -1,
          Aim::Target { Cell { 0, 0, -3 }, { 0, 0, -2 } } },
        { "the ground below", {}, { 0.5, 3.5, 0.25 }, { 0, -1, -1 }, -1, Aim::Target { std::nullopt, { 0, -1, -4 } } },
        { "a lower ground", {}, { 2.5, 3.5, 0.25 }, { 0, -1, -1 }, -3, Aim::Target { std::nullopt, { 2, -3, -6 } } },
        { "a cube before the ground",
          { { 0, 1, -2 } },
          { 0.5, 3.5, 0.25 },
          { 0, -1, -1 },
          -1,
          Aim::Target { Cell { 0, 1, -2 }, { 0, 1, -1 } } },
        { "a cube on the ground's layer beyond where the line meets it",
          { { 0, -1, -6 } },
          { 0.5, 3.5, 0.25 },
          { 0, -1, -1 },
          -1,
          Aim::Target { std::nullopt, { 0, -1, -4 } } },
        { "the cube where the line meets the ground",
          { { 0, -1, -4 } },
          { 0.5, 3.5, 0.25 },
          { 0, -1, -1 },
          -1,
          Aim::Target { Cell { 0, -1, -4 }, { 0, 0, -4 } } },
        { "the ground beyond reach", {}, { 0.5, 50.5, 0.5 }, { 0, -0.1, -1 }, -1, std::nullopt },
        { "the ground from below", {}, { 0.5, -5.5, 0.5 }, { 0, 1, -1 }, -1, std::nullopt },
        { "looking up at nothing", {}, { 0.5, 0.5, 0.5 }, { 0, 1, -1 }, -1, std::nullopt },
        { "no direction", { { 0, 0, -2 } }, { 0.5, 0.5, 0.5 }, { 0, 0, 0 }, -1, std::nullopt },
        { "beyond the cells a cube may take", {}, { 0.5, 0.5, 16777200.0 }, { 0, -1, 0 }, -1, std::nullopt },
        { "from no number", {}, { NAN, 0.5, 0.5 }, { 0, -1, 0 }, -1, std::nullopt },
    };
    for (const AimCase& row : cases) {
        const auto target = Aim::find(sceneOf(row.cubes), row.from, row.direction, row.groundHeight);
        // The row's name tells which case failed, and the remaining rows still run.
        EXPECT_EQ(describe(target), describe(row.expected)) << row.name;
    }
}

// Any line whose cursor cell, six units ahead, holds a cube meets that cube, having walked through the cells
// the line's points lie in, each met where a point of the line first lies in it.
TEST(Aim, AgreesWithTheCursorOnWhichCellAPointLiesIn)
{
    // A fixed seed repeats the same lines on each run, so a failing line number can be looked into
    // again.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-4, 4);
    int checked = 0;
    for (int line = 0; line < 400; line++) {
        const Aim::Vector from { coordinate(random), coordinate(random), coordinate(random) };
        Aim::Vector unit { coordinate(random), coordinate(random), coordinate(random) };
        const double length = std::sqrt(unit.x * unit.x + unit.y * unit.y + unit.z * unit.z);
        // Scaled to length 1, so that the 6 below means six units.
        unit = { unit.x / length, unit.y / length, unit.z / length };
        const Cell cursor = cellOfPoint(along(from, unit, 6));
        if (cursor == cellOfPoint(from)) {
            continue;
        }
        // The lines start no lower than y -4 and are followed for six units, so ground at -1000
        // cannot be met before the cube.
        const auto target = Aim::find(sceneOf({ cursor }), from, unit, -1000);
        // Has to stop the test on failure, as the lines below read the target and its cube.
        ASSERT_TRUE(target && target->cube) << "line " << line;
        EXPECT_EQ(*target->cube, cursor) << "line " << line;

        // The free cell is the last one the points lie in before the cube's.
        std::optional<Cell> lastBefore;
        // Steps must be short, since a cell crossed between two samples goes unseen. At 0.0005 a
        // line takes up to about 12000 samples.
        for (double distance = 0; distance < 6; distance += 0.0005) {
            const Cell cell = cellOfPoint(along(from, unit, distance));
            if (cell == cursor) {
                break;
            }
            lastBefore = cell;
        }
        // The sample at distance 0 lies outside the cursor's cell, as lines starting in it were
        // skipped, so there is a cell to compare.
        ASSERT_TRUE(lastBefore) << "line " << line;
        EXPECT_EQ(target->freeCell, *lastBefore) << "line " << line;
        checked++;
    }
    // Keeps the test from passing with hardly any line compared, should many be skipped.
    EXPECT_GT(checked, 300);
}

} // namespace
