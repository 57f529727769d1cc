#include <VoxmereEditing/ShapeEdits.h>

#include "StepTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using VoxmereEditing::Axis;
using VoxmereEditing::Box;
using VoxmereEditingTesting::changedCells;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::sceneOf;
using VoxmereScene::Cell;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

std::set<Cell> cellsOf(const std::vector<SceneChange>& step)
{
    const auto cells = changedCells(step);
    return { cells.begin(), cells.end() };
}

// The ball of radius 5 round cell 5,5,5: the cells whose centres lie within 5.5 cells of its centre.
TEST(ShapeEdits, ABallOfRadiusFiveHoldsItsCellsAndLooksTheSameFromEverySide)
{
    const Box box({ 0, 0, 0 }, { 10, 10, 10 });
    const auto ball = cellsOf(VoxmereEditing::fillEllipsoid(Scene {}, box, color(1)));
    EXPECT_EQ(ball.size(), 739u);
    for (const Cell& cell : ball) {
        const auto& [x, y, z] = cell;
        for (const Cell& image : { Cell { 10 - x, y, z }, Cell { x, 10 - y, z }, Cell { x, y, 10 - z },
                                   Cell { y, x, z }, Cell { z, y, x }, Cell { x, z, y } }) {
            EXPECT_TRUE(ball.contains(image)) << x << "," << y << "," << z;
        }
    }
    // It touches each of the box's sides in the middle, and no corner.
    for (const Cell& touching : { Cell { 0, 5, 5 }, Cell { 10, 5, 5 }, Cell { 5, 0, 5 }, Cell { 5, 10, 5 },
                                  Cell { 5, 5, 0 }, Cell { 5, 5, 10 } }) {
        EXPECT_TRUE(ball.contains(touching));
    }
    EXPECT_FALSE(ball.contains({ 0, 0, 0 }));
    EXPECT_FALSE(ball.contains({ 1, 1, 1 }));
}

TEST(ShapeEdits, ShapesPlaceInFreeCellsOnly)
{
    const Scene scene = sceneOf({ { { 5, 5, 5 }, color(7) }, { { 0, 0, 0 }, color(7) } });
    const Box box({ 0, 0, 0 }, { 10, 10, 10 });
    const auto ball = VoxmereEditing::fillEllipsoid(scene, box, color(1));
    EXPECT_EQ(ball.size(), 738u);
    for (const auto& change : ball) {
        EXPECT_EQ(change.before, std::nullopt);
        EXPECT_EQ(change.after, color(1));
    }
}

// No path from face to face leads from outside the shell to the cells it closes in, whatever the box's sides.
TEST(ShapeEdits, AShellIsClosedFaceToFace)
{
    const struct {
        Box box;
        std::size_t shellCells;
    } cases[] = {
        { Box({ 0, 0, 0 }, { 10, 10, 10 }), 278 }, { Box({ 0, 0, 0 }, { 9, 9, 9 }), 240 },
        { Box({ -3, 2, 4 }, { 3, 6, 12 }), 106 },  { Box({ 0, 0, 0 }, { 19, 5, 12 }), 408 },
        { Box({ 0, 0, 0 }, { 2, 2, 2 }), 18 },
    };
    for (const auto& [box, shellCells] : cases) {
        const auto ball = cellsOf(VoxmereEditing::fillEllipsoid(Scene {}, box, color(1)));
        const auto shell = cellsOf(VoxmereEditing::fillEllipsoidShell(Scene {}, box, color(1)));
        EXPECT_EQ(shell.size(), shellCells);
        EXPECT_TRUE(std::includes(ball.begin(), ball.end(), shell.begin(), shell.end()));
        // Flooded face to face from a corner outside the box, one cell round it.
        const Box around({ box.lowest().x - 1, box.lowest().y - 1, box.lowest().z - 1 },
                         { box.highest().x + 1, box.highest().y + 1, box.highest().z + 1 });
        std::set<Cell> reached = { around.lowest() };
        std::vector<Cell> open = { around.lowest() };
        while (!open.empty()) {
            const auto [x, y, z] = open.back();
            open.pop_back();
            for (const Cell& next : { Cell { x - 1, y, z }, Cell { x + 1, y, z }, Cell { x, y - 1, z },
                                      Cell { x, y + 1, z }, Cell { x, y, z - 1 }, Cell { x, y, z + 1 } }) {
                if (around.contains(next) && !shell.contains(next) && reached.insert(next).second) {
                    open.push_back(next);
                }
            }
        }
        std::size_t closedIn = 0;
        for (const Cell& cell : ball) {
            closedIn += !shell.contains(cell);
            EXPECT_FALSE(!shell.contains(cell) && reached.contains(cell)) << "a hole into the shell";
        }
        EXPECT_EQ(closedIn, ball.size() - shell.size());
        EXPECT_GT(closedIn, 0u);
    }
}

TEST(ShapeEdits, ACylinderIsTheSameDiscAlongItsAxis)
{
    const struct {
        Box box;
        Axis axis;
        int along;
    } cases[] = {
        { Box({ 0, 0, 0 }, { 4, 2, 4 }), Axis::y, 3 },
        { Box({ 0, 0, 0 }, { 2, 4, 4 }), Axis::x, 3 },
        { Box({ 0, 0, 0 }, { 4, 4, 6 }), Axis::z, 7 },
    };
    for (const auto& [box, axis, along] : cases) {
        const auto cells = cellsOf(VoxmereEditing::fillCylinder(Scene {}, box, axis, color(1)));
        // A disc of 5 by 5 cells less its four corners, in every layer across the axis.
        EXPECT_EQ(cells.size(), 21u * static_cast<std::size_t>(along));
        for (const Cell& cell : cells) {
            auto across = cell;
            (axis == Axis::x ? across.x : axis == Axis::y ? across.y : across.z) = 0;
            EXPECT_TRUE(cells.contains(across));
            const std::array<int, 2> disc = axis == Axis::x   ? std::array { cell.y, cell.z }
                                            : axis == Axis::y ? std::array { cell.x, cell.z }
                                                              : std::array { cell.x, cell.y };
            EXPECT_LE((disc[0] - 2) * (disc[0] - 2) + (disc[1] - 2) * (disc[1] - 2), 6);
        }
    }
}

TEST(ShapeEdits, LinesTakeOneCellAStepAlongTheLongestAxisAndBothEnds)
{
    const struct {
        Cell from;
        Cell to;
        std::vector<Cell> cells;
    } cases[] = {
        { { 2, 3, 4 }, { 2, 3, 4 }, { { 2, 3, 4 } } },
        { { 0, 0, 0 }, { 0, 0, 3 }, { { 0, 0, 0 }, { 0, 0, 1 }, { 0, 0, 2 }, { 0, 0, 3 } } },
        { { 0, 0, 0 }, { 3, 3, 3 }, { { 0, 0, 0 }, { 1, 1, 1 }, { 2, 2, 2 }, { 3, 3, 3 } } },
        { { 0, 0, 0 }, { 4, 2, 0 }, { { 0, 0, 0 }, { 1, 1, 0 }, { 2, 1, 0 }, { 3, 2, 0 }, { 4, 2, 0 } } },
        { { 0, 0, 0 }, { -4, -2, 0 }, { { 0, 0, 0 }, { -1, 0, 0 }, { -2, -1, 0 }, { -3, -1, 0 }, { -4, -2, 0 } } },
        { { 5, 0, 0 }, { 0, 1, 2 }, { { 5, 0, 0 }, { 4, 0, 0 }, { 3, 0, 1 }, { 2, 1, 1 }, { 1, 1, 2 }, { 0, 1, 2 } } },
        { { 1, 9, 0 },
          { 0, 0, 1 },
          { { 1, 9, 0 },
            { 1, 8, 0 },
            { 1, 7, 0 },
            { 1, 6, 0 },
            { 1, 5, 0 },
            { 0, 4, 1 },
            { 0, 3, 1 },
            { 0, 2, 1 },
            { 0, 1, 1 },
            { 0, 0, 1 } } },
    };
    for (const auto& [from, to, cells] : cases) {
        EXPECT_EQ(VoxmereEditing::lineCells(from, to), cells) << to.x << "," << to.y << "," << to.z;
        EXPECT_EQ(VoxmereEditing::lineLength(from, to), cells.size());
    }
    const int limit = static_cast<int>(VoxmereScene::cellLimit);
    EXPECT_EQ(VoxmereEditing::lineLength({ -limit, 0, 0 }, { limit, 1, 1 }), 2u * VoxmereScene::cellLimit + 1);
}

TEST(ShapeEdits, WallsAreTheFourUprightSidesAlone)
{
    const Scene scene = sceneOf({ { { 0, 1, 0 }, color(7) } });
    const Box box({ 0, 0, 0 }, { 3, 2, 4 });
    const auto cells = cellsOf(VoxmereEditing::fillWalls(scene, box, color(1)));
    EXPECT_EQ(cells.size(), 3u * (4 * 5 - 2 * 3) - 1);
    for (const Cell& cell : cells) {
        EXPECT_TRUE(cell.x == 0 || cell.x == 3 || cell.z == 0 || cell.z == 4);
    }
    EXPECT_TRUE(cells.contains({ 3, 2, 4 }));
    EXPECT_FALSE(cells.contains({ 1, 0, 1 }));
    EXPECT_FALSE(cells.contains({ 2, 2, 3 }));

    const struct {
        Box box;
        std::uint64_t cells;
    } counts[] = {
        { box, 3 * 14 },
        { Box({ 0, 0, 0 }, { 1, 4, 6 }), 2 * 5 * 7 },
        { Box({ 0, 0, 0 }, { 0, 0, 0 }), 1 },
        { Box({ -16777216, -16777216, -16777216 }, { 16777216, 16777216, 16777216 }),
          (std::uint64_t { 1 } << 27) * ((std::uint64_t { 1 } << 25) + 1) },
    };
    for (const auto& [walled, expected] : counts) {
        EXPECT_EQ(VoxmereEditing::cellsOnWalls(walled), expected);
    }
    EXPECT_EQ(VoxmereEditing::fillWalls(Scene {}, counts[1].box, color(1)).size(), 70u);
}

TEST(ShapeEdits, ABrushCentresOnItsCellAnEvenOneReachingTowardPlus)
{
    const struct {
        int size;
        Box box;
    } cases[] = {
        { 1, Box({ 5, 5, 5 }, { 5, 5, 5 }) }, { 2, Box({ 5, 5, 5 }, { 6, 6, 6 }) },
        { 3, Box({ 4, 4, 4 }, { 6, 6, 6 }) }, { 4, Box({ 4, 4, 4 }, { 7, 7, 7 }) },
        { 9, Box({ 1, 1, 1 }, { 9, 9, 9 }) },
    };
    for (const auto& [size, box] : cases) {
        EXPECT_EQ(VoxmereEditing::brushBox({ 5, 5, 5 }, size), box) << size;
    }
}

TEST(ShapeEdits, ReplacingAColourTakesTheModelsCubesOfItInTheBoxOrEverywhere)
{
    Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) }, { { 1, 0, 0 }, color(2) }, { { 9, 0, 0 }, color(1) } });
    const auto other = scene.addModel({ .id = 0, .name = "other", .shown = true, .translation = {} });
    scene.take({ { 2, 0, 0 }, std::nullopt, color(1), other });
    const Box box({ 0, 0, 0 }, { 3, 0, 0 });
    const SceneChange first { { 0, 0, 0 }, color(1), color(5) };
    const SceneChange far { { 9, 0, 0 }, color(1), color(5) };
    EXPECT_THAT(VoxmereEditing::replaceColor(scene, &box, VoxmereScene::Model::first, color(1), color(5)),
                testing::ElementsAre(first));
    EXPECT_THAT(VoxmereEditing::replaceColor(scene, nullptr, VoxmereScene::Model::first, color(1), color(5)),
                testing::UnorderedElementsAre(first, far));
    EXPECT_THAT(VoxmereEditing::replaceColor(scene, nullptr, other, color(1), color(5)),
                testing::ElementsAre(SceneChange { { 2, 0, 0 }, color(1), color(5), other }));
    // A box bigger than the scene is found through the scene, with the same outcome.
    const Box wide({ -100, -100, -100 }, { 100, 100, 100 });
    EXPECT_THAT(VoxmereEditing::replaceColor(scene, &wide, VoxmereScene::Model::first, color(1), color(5)),
                testing::UnorderedElementsAre(first, far));
    EXPECT_TRUE(VoxmereEditing::replaceColor(scene, nullptr, VoxmereScene::Model::first, color(1), color(1)).empty());
}

} // namespace
