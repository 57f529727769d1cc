#include <Voxmere/Field3D.h>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Voxmere::Field3D;

namespace {

struct Cell {
    int x;
    int y;
    int z;
};

TEST(Field3DTest, KeysAreDecimalsJoinedBySemicolons)
{
    const std::vector<std::pair<Cell, std::string>> table = {
        {{0, 0, 0}, "0;0;0"},
        {{-3, 12, 0}, "-3;12;0"},
        {{1, -2, 3}, "1;-2;3"},
        {{INT_MIN, 0, INT_MAX}, "-2147483648;0;2147483647"},
        {{INT_MAX, INT_MIN, -1}, "2147483647;-2147483648;-1"},
    };
    for (const auto& [cell, key] : table) {
        EXPECT_EQ(Field3D::xyzKey(cell.x, cell.y, cell.z), key);
    }
}

TEST(Field3DTest, CellsThatLookAlikeHaveDistinctKeys)
{
    const std::vector<Cell> cells = {{1, 12, 3}, {11, 2, 3}, {1, 1, 23}, {-1, 1, 1}, {1, -1, 1}, {INT_MIN, 0, INT_MAX},
                                     {INT_MAX, 0, INT_MIN}};
    std::set<std::string> keys;
    for (auto cell : cells) {
        keys.insert(Field3D::xyzKey(cell.x, cell.y, cell.z));
    }
    EXPECT_EQ(keys.size(), cells.size());
}

TEST(Field3DTest, ANewFieldIsEmptyEverywhere)
{
    Field3D field;
    for (auto cell : {Cell{0, 0, 0}, Cell{-1, -1, -1}, Cell{INT_MIN, INT_MIN, INT_MIN}, Cell{INT_MAX, 0, -5}}) {
        EXPECT_EQ(field.cubeAtXYZ(cell.x, cell.y, cell.z), nullptr);
    }
    EXPECT_TRUE(field.cubes.empty());
}

TEST(Field3DTest, ACubeIsFoundOnlyInItsOwnCell)
{
    Field3D field;
    auto cube = std::make_shared<VostrelCore::Object>();
    field.addCubeAtXYZ(cube, 1, -2, 3);
    EXPECT_EQ(field.cubeAtXYZ(1, -2, 3), cube);
    EXPECT_EQ(field.cubeAtXYZ(-2, 1, 3), nullptr);
    EXPECT_EQ(field.cubeAtXYZ(1, 2, 3), nullptr);
}

TEST(Field3DTest, AddingToAnOccupiedCellReplacesTheCube)
{
    Field3D field;
    auto first = std::make_shared<VostrelCore::Object>();
    auto second = std::make_shared<VostrelCore::Object>();
    field.addCubeAtXYZ(first, 4, 5, 6);
    field.addCubeAtXYZ(second, 4, 5, 6);
    EXPECT_EQ(field.cubeAtXYZ(4, 5, 6), second);
    EXPECT_EQ(field.cubes.size(), 1u);
    EXPECT_EQ(first.use_count(), 1);
}

TEST(Field3DTest, RemovingFreesTheCellAndReleasesTheFieldsShare)
{
    Field3D field;
    auto cube = std::make_shared<VostrelCore::Object>();
    auto neighbour = std::make_shared<VostrelCore::Object>();
    field.addCubeAtXYZ(cube, 0, 0, 0);
    field.addCubeAtXYZ(neighbour, 0, 0, 1);

    field.removeCubeAtXYZ(7, 7, 7);
    EXPECT_EQ(field.cubes.size(), 2u);

    field.removeCubeAtXYZ(0, 0, 0);
    EXPECT_EQ(field.cubeAtXYZ(0, 0, 0), nullptr);
    EXPECT_EQ(field.cubeAtXYZ(0, 0, 1), neighbour);
    EXPECT_EQ(cube.use_count(), 1);
    field.removeCubeAtXYZ(0, 0, 0);
    EXPECT_EQ(field.cubes.size(), 1u);
}

TEST(Field3DTest, LookingUpAFreeCellCreatesNoEntry)
{
    Field3D field;
    field.addCubeAtXYZ(std::make_shared<VostrelCore::Object>(), 2, 2, 2);
    EXPECT_EQ(field.cubeAtXYZ(3, 3, 3), nullptr);
    EXPECT_EQ(field.cubes.size(), 1u);
    field.removeCubeAtXYZ(3, 3, 3);
    EXPECT_EQ(field.cubes.size(), 1u);
    EXPECT_NE(field.cubeAtXYZ(2, 2, 2), nullptr);
}

TEST(Field3DTest, DestroyingTheFieldReleasesItsShares)
{
    auto cube = std::make_shared<VostrelCore::Object>();
    {
        Field3D field;
        field.addCubeAtXYZ(cube, 1, 1, 1);
        EXPECT_EQ(cube.use_count(), 2);
    }
    EXPECT_EQ(cube.use_count(), 1);
}

} // namespace
