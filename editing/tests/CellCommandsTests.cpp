/*
 * Checks the commands that act on one cell of a scene: removing, painting and picking. Removing
 * and painting return a list with one change, or an empty list where there is nothing to do, and
 * leave the scene as it was. Picking returns the colour, or nothing for a free cell. The change
 * also records the full colour from before, without which it couldn't be undone exactly.
 */
#include <VoxmereEditing/CellCommands.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VoxmereEditing::CellCommands;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::SceneChange;

// Colours that are in no palette, so that a lost bit shows.
constexpr Color saddleBrown { 0x8B, 0x45, 0x13 };
constexpr Color almostWhite { 0xFE, 0xFF, 0xFD };

VoxmereScene::Scene twoCubes()
{
    VoxmereScene::Scene scene;
    scene.place({ { 1, 2, 3 }, saddleBrown });
    scene.place({ { -4, 0, 7 }, almostWhite });
    return scene;
}

TEST(CellCommands, RemovingTakesTheCubeWithItsExactColour)
{
    const auto scene = twoCubes();
    EXPECT_THAT(CellCommands::remove(scene, { 1, 2, 3 }),
                ElementsAre(SceneChange { { 1, 2, 3 }, saddleBrown, std::nullopt }));
    // This cell is the direct neighbour of a cube but free itself, so there is nothing to remove.
    EXPECT_THAT(CellCommands::remove(scene, { 1, 2, 4 }), IsEmpty());
    EXPECT_EQ(scene.size(), 2u) << "a command only describes the change";
}

TEST(CellCommands, PaintingIsARepaintOfAnOccupiedCellOnly)
{
    const auto scene = twoCubes();
    EXPECT_THAT(CellCommands::paint(scene, { -4, 0, 7 }, saddleBrown),
                ElementsAre(SceneChange { { -4, 0, 7 }, almostWhite, saddleBrown }));
    EXPECT_THAT(CellCommands::paint(scene, { 1, 2, 3 }, saddleBrown), IsEmpty()) << "the same colour";
    EXPECT_THAT(CellCommands::paint(scene, { 0, 0, 0 }, saddleBrown), IsEmpty()) << "a free cell";
    // The repaint above was only described, so the cube still has its old colour.
    EXPECT_EQ(scene.cubeAt({ -4, 0, 7 })->color, almostWhite);
}

TEST(CellCommands, PickingGivesAll24BitsOfTheCubesColour)
{
    const auto scene = twoCubes();
    EXPECT_EQ(CellCommands::pick(scene, { 1, 2, 3 }), saddleBrown);
    EXPECT_EQ(CellCommands::pick(scene, { -4, 0, 7 }), almostWhite);
    // The same cell but for the sign of x, so a lookup that lost the sign would find the cube at x
    // = -4.
    EXPECT_EQ(CellCommands::pick(scene, { 4, 0, 7 }), std::nullopt);
}

} // namespace
