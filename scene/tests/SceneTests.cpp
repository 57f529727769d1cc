#include <VoxmereScene/Scene.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::Scene;

Cube cube(int x, int y, int z, std::uint8_t red = 1) { return { { x, y, z }, { red, 2, 3 } }; }

TEST(Scene, ACellHoldsOneCubeAndThePlacingOrderIsKept)
{
    Scene scene;
    EXPECT_TRUE(scene.place(cube(3, 0, 0)));
    EXPECT_TRUE(scene.place(cube(1, 0, 0)));
    EXPECT_FALSE(scene.place(cube(3, 0, 0, 9)));

    EXPECT_EQ(scene.size(), 2u);
    EXPECT_THAT(scene.cubes(), testing::ElementsAre(cube(3, 0, 0), cube(1, 0, 0)));
    ASSERT_NE(scene.cubeAt({ 3, 0, 0 }), nullptr);
    EXPECT_EQ(scene.cubeAt({ 3, 0, 0 })->color.red, 1);
    EXPECT_EQ(scene.cubeAt({ 2, 0, 0 }), nullptr);
}

TEST(Scene, RemovingKeepsTheOrderOfTheRestThroughManyRemovals)
{
    Scene scene;
    for (int x = 0; x < 1000; x++) {
        scene.place(cube(x, 0, 0));
    }
    for (int x = 0; x < 1000; x++) {
        if (x % 10 != 7) {
            EXPECT_TRUE(scene.remove({ x, 0, 0 }));
        }
    }
    EXPECT_FALSE(scene.remove({ 0, 0, 0 }));
    scene.place(cube(0, 0, 0));

    const auto cubes = scene.cubes();
    ASSERT_EQ(cubes.size(), 101u);
    for (std::size_t index = 0; index < 100; index++) {
        EXPECT_EQ(cubes[index].cell, (Cell { static_cast<int>(index * 10 + 7), 0, 0 }));
        EXPECT_TRUE(scene.contains(cubes[index].cell));
    }
    EXPECT_EQ(cubes.back(), cube(0, 0, 0));
}

TEST(Scene, BoundsHoldEveryCube)
{
    Scene scene;
    EXPECT_FALSE(scene.bounds().has_value());
    scene.place(cube(5, -2, 7));
    scene.place(cube(-16777216, 3, 0));
    scene.place(cube(0, 0, 16777216));

    const auto bounds = scene.bounds();
    ASSERT_TRUE(bounds.has_value());
    EXPECT_EQ(bounds->lowest, (Cell { -16777216, -2, 0 }));
    EXPECT_EQ(bounds->highest, (Cell { 5, 3, 16777216 }));
}

} // namespace
