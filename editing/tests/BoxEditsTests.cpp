/*
 * Checks the box commands that turn a scene and a box into a step, a list of changes each giving a
 * cell with its colour before and after. The commands leave the scene as it is, so a test first
 * checks the step, then hands it to applyStep and looks at the scene that results. Running a
 * command again on the changed scene must give an empty step, because cells that already have what
 * is asked for are left out. The same cube counts must come out however large the box is compared
 * with the scene.
 */
#include <VoxmereEditing/BoxEdits.h>

#include "StepTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VoxmereEditing::Box;
using VoxmereEditingTesting::applyStep;
using VoxmereEditingTesting::changedCells;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::sceneOf;
using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

TEST(BoxEdits, FillGivesEveryFreeCellACubeAndLeavesTheCubesThereAlone)
{
    Scene scene = sceneOf({ { { 1, 0, 1 }, color(1) }, { { 9, 9, 9 }, color(2) } });
    const auto step = VoxmereEditing::fillBox(scene, Box({ 0, 0, 0 }, { 15, 0, 15 }), color(3));
    // The box is 16 by 1 by 16, so 256 cells, less the one cube already at (1, 0, 1). The cube at
    // (9, 9, 9) lies outside the box and takes nothing off the count.
    EXPECT_EQ(step.size(), 255u);
    for (const auto& change : step) {
        EXPECT_FALSE(change.before.has_value());
        EXPECT_EQ(change.after, color(3));
    }
    applyStep(scene, step);
    // The 2 cubes of the start and the 255 placed ones.
    EXPECT_EQ(scene.size(), 257u);
    EXPECT_EQ(scene.cubeAt({ 1, 0, 1 })->color, color(1));
    EXPECT_TRUE(VoxmereEditing::fillBox(scene, Box({ 0, 0, 0 }, { 15, 0, 15 }), color(4)).empty());
}

TEST(BoxEdits, HollowFillsTheSixSidesOnly)
{
    Scene scene = sceneOf({ { { 2, 0, 3 }, color(1) } });
    const Box box({ 0, 0, 0 }, { 7, 7, 7 });
    const auto step = VoxmereEditing::hollowBox(scene, box, color(3));
    // A box 8 wide has an inside 6 wide, so its sides hold 512 - 216 = 296 cells. The cube at (2,
    // 0, 3) lies on the side y = 0 and is kept, which leaves 295.
    EXPECT_EQ(step.size(), 8u * 8 * 8 - 6 * 6 * 6 - 1);
    applyStep(scene, step);
    for (int x = 1; x < 7; x++) {
        for (int y = 1; y < 7; y++) {
            for (int z = 1; z < 7; z++) {
                EXPECT_FALSE(scene.contains({ x, y, z }));
            }
        }
    }
    EXPECT_EQ(scene.cubeAt({ 2, 0, 3 })->color, color(1));
    EXPECT_TRUE(scene.contains({ 7, 4, 4 }));
}

TEST(BoxEdits, FillingLeavesOutCellsBeyondTheLimit)
{
    const int limit = static_cast<int>(VoxmereScene::cellLimit);
    // The box spans four cells in x, from one below the limit to two above it. The limit itself
    // still counts as a valid coordinate, so two of them remain.
    const auto step = VoxmereEditing::fillBox(Scene {}, Box({ limit - 1, 0, 0 }, { limit + 2, 0, 0 }), color(3));
    EXPECT_THAT(changedCells(step), testing::ElementsAre(Cell { limit - 1, 0, 0 }, Cell { limit, 0, 0 }));
}

// A small box in a big scene is looked up cell by cell, a big box in a small scene found through the scene;
// either way the same cubes change.
struct WalkCase {
    const char* name;
    Box box;
};

const WalkCase walkCases[] = {
    { "box smaller than the scene", Box({ 0, 0, 0 }, { 3, 3, 3 }) },
    { "box larger than the scene", Box({ -1000, -1000, -1000 }, { 3, 3, 3 }) },
    { "box across the whole grid", Box({ -16777216, -16777216, -16777216 }, { 3, 3, 3 }) },
};

// One cube for each x and y from 0 to 9, 100 in all, with z and colour following from x alone.
// With 100 cubes the scene is larger than the first box of 64 cells and far smaller than the other
// two.
Scene walkScene()
{
    std::vector<Cube> cubes;
    for (int x = 0; x < 10; x++) {
        for (int y = 0; y < 10; y++) {
            cubes.push_back({ { x, y, x % 4 }, color(static_cast<std::uint8_t>(x % 3)) });
        }
    }
    return sceneOf(cubes);
}

TEST(BoxEdits, ClearRemovesEveryCubeInTheBoxHoweverItIsFound)
{
    for (const auto& [name, box] : walkCases) {
        SCOPED_TRACE(name);
        Scene scene = walkScene();
        const auto step = VoxmereEditing::clearBox(scene, box);
        // x 0..3 with z = x % 4 <= 3 always, y 0..3.
        EXPECT_EQ(step.size(), 16u);
        for (const auto& change : step) {
            EXPECT_TRUE(box.contains(change.cell));
            EXPECT_FALSE(change.after.has_value());
        }
        applyStep(scene, step);
        EXPECT_EQ(scene.size(), 84u);
    }
}

TEST(BoxEdits, PaintRepaintsTheCubesOfAnotherColourAndPlacesNone)
{
    for (const auto& [name, box] : walkCases) {
        SCOPED_TRACE(name);
        Scene scene = walkScene();
        const auto step = VoxmereEditing::paintBox(scene, box, color(1));
        // Of x 0..3, x = 1 has colour 1 already.
        EXPECT_EQ(step.size(), 12u);
        applyStep(scene, step);
        EXPECT_EQ(scene.size(), 100u);
        for (int x = 0; x < 4; x++) {
            for (int y = 0; y < 4; y++) {
                EXPECT_EQ(scene.cubeAt({ x, y, x % 4 })->color, color(1));
            }
        }
        // A cube outside the box keeps its colour: x = 5 gives z = 5 % 4 = 1 and colour 5 % 3 = 2.
        EXPECT_EQ(scene.cubeAt({ 5, 0, 1 })->color, color(2));
        EXPECT_TRUE(VoxmereEditing::paintBox(scene, box, color(1)).empty());
    }
}

TEST(BoxEdits, PuttingCubesPlacesRepaintsOrLeavesACellAsItIs)
{
    const Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) }, { { 1, 0, 0 }, color(2) } });
    const int beyond = static_cast<int>(VoxmereScene::cellLimit) + 1;
    // One cube for each outcome: the same colour gives no change, another colour a repaint, a free
    // cell a placement, and a cell one past the limit is dropped.
    const auto step = VoxmereEditing::putCubes(scene, { { { 0, 0, 0 }, color(1) },
                                                        { { 1, 0, 0 }, color(3) },
                                                        { { 2, 0, 0 }, color(4) },
                                                        { { 0, beyond, 0 }, color(4) } });
    EXPECT_THAT(step, testing::ElementsAre(SceneChange { { 1, 0, 0 }, color(2), color(3) },
                                           SceneChange { { 2, 0, 0 }, std::nullopt, color(4) }));
}

} // namespace
