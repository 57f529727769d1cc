/*
 * Checks a sparse field of cubes keyed by integer cell, together with the lowest layer it reports.
 * The first tests cover the text keys, lookup, replacement, removal and shared ownership, using
 * the public map's size and the cubes' use counts to see what the field holds. The later ones
 * change the field step by step and compare its lowest layer with a known answer, first from a
 * hand-written table and then from a plain set of cells updated in parallel. That set is searched
 * from scratch after each change, so it cannot share a bookkeeping mistake with the field.
 */
#include <Voxmere/Field3D.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using Voxmere::Field3D;

namespace {

struct Cell {
    int x;
    int y;
    int z;
};

// The cells a field should hold, kept beside it so that its lowest layer can be worked out the long way.
struct FieldAndCells {
    // Placing into a taken cell keeps one entry on both sides: the field replaces its cube and the
    // set ignores the duplicate.
    void place(Cell cell)
    {
        field.addCubeAtXYZ(std::make_shared<VostrelCore::Object>(), cell.x, cell.y, cell.z);
        cells.insert({ cell.x, cell.y, cell.z });
    }

    // Removing a free cell changes neither side, so callers may pass cells without looking first.
    void remove(Cell cell)
    {
        field.removeCubeAtXYZ(cell.x, cell.y, cell.z);
        cells.erase({ cell.x, cell.y, cell.z });
    }

    std::optional<int> lowestYByWalk() const
    {
        if (cells.empty()) {
            return std::nullopt;
        }
        // The comparison looks at y alone, because the tuples' own order puts x first: of (0, 5,
        // 0) and (1, -2, 0) it would pick the layer 5 instead of -2.
        return std::get<1>(*std::min_element(cells.begin(), cells.end(), [](const auto& one, const auto& other) {
            return std::get<1>(one) < std::get<1>(other);
        }));
    }

    Field3D field;
    std::set<std::tuple<int, int, int>> cells;
};

TEST(Field3DTest, KeysAreDecimalsJoinedBySemicolons)
{
    const std::vector<std::pair<Cell, std::string>> table = {
        { { 0, 0, 0 }, "0;0;0" },
        { { -3, 12, 0 }, "-3;12;0" },
        { { 1, -2, 3 }, "1;-2;3" },
        { { INT_MIN, 0, INT_MAX }, "-2147483648;0;2147483647" },
        { { INT_MAX, INT_MIN, -1 }, "2147483647;-2147483648;-1" },
    };
    for (const auto& [cell, key] : table) {
        EXPECT_EQ(Field3D::xyzKey(cell.x, cell.y, cell.z), key);
    }
}

TEST(Field3DTest, CellsThatLookAlikeHaveDistinctKeys)
{
    // Without separators the first three cells would all read 1123. The next two differ only in
    // where the minus sign stands, and the last two swap the extreme values.
    const std::vector<Cell> cells
        = { { 1, 12, 3 },           { 11, 2, 3 }, { 1, 1, 23 }, { -1, 1, 1 }, { 1, -1, 1 }, { INT_MIN, 0, INT_MAX },
            { INT_MAX, 0, INT_MIN } };
    std::set<std::string> keys;
    for (auto cell : cells) {
        keys.insert(Field3D::xyzKey(cell.x, cell.y, cell.z));
    }
    EXPECT_EQ(keys.size(), cells.size());
}

TEST(Field3DTest, ANewFieldIsEmptyEverywhere)
{
    Field3D field;
    for (auto cell :
         { Cell { 0, 0, 0 }, Cell { -1, -1, -1 }, Cell { INT_MIN, INT_MIN, INT_MIN }, Cell { INT_MAX, 0, -5 } }) {
        EXPECT_EQ(field.cubeAtXYZ(cell.x, cell.y, cell.z), nullptr);
    }
    EXPECT_TRUE(field.cubes.empty());
    EXPECT_EQ(field.lowestY(), std::nullopt);
}

TEST(Field3DTest, ACubeIsFoundOnlyInItsOwnCell)
{
    Field3D field;
    auto cube = std::make_shared<VostrelCore::Object>();
    field.addCubeAtXYZ(cube, 1, -2, 3);
    EXPECT_EQ(field.cubeAtXYZ(1, -2, 3), cube);
    // The same numbers in another order, and then with the sign dropped, must not find the cube.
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
    // The local pointer is the sole owner again, so the field has let go of the cube it replaced.
    EXPECT_EQ(first.use_count(), 1);
}

TEST(Field3DTest, RemovingFreesTheCellAndReleasesTheFieldsShare)
{
    Field3D field;
    auto cube = std::make_shared<VostrelCore::Object>();
    auto neighbour = std::make_shared<VostrelCore::Object>();
    field.addCubeAtXYZ(cube, 0, 0, 0);
    field.addCubeAtXYZ(neighbour, 0, 0, 1);

    // A free cell is removed without effect; the same is checked below for a cell that has just
    // been emptied.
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
    // A lookup that inserted an empty entry would leave this result null as well, so the size is
    // checked after it.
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
        // One share belongs to the local pointer and one to the field.
        EXPECT_EQ(cube.use_count(), 2);
    }
    EXPECT_EQ(cube.use_count(), 1);
}

// Each step changes the field and gives the lowest layer expected after it.
TEST(Field3DTest, TheLowestLayerFollowsEveryPlacementAndRemoval)
{
    enum class Change { place, remove };
    struct Step {
        Change change;
        Cell cell;
        std::optional<int> lowestY;
    };
    // The steps build on one another, so their order counts. Placing (1, -2, 0) twice must count
    // as one cube: if layer -2 were counted as three, removing its two cubes would leave one over
    // and the lowest layer would stay at -2 instead of rising to 3. The extreme heights check that
    // INT_MIN and INT_MAX are ordinary layers and not markers for an empty field.
    const std::vector<Step> steps = {
        { Change::place, { 0, 3, 0 }, 3 },
        { Change::place, { 1, -2, 0 }, -2 },
        // A second cube in the lowest layer, then the first one placed again: the layer holds two cubes.
        { Change::place, { 2, -2, 5 }, -2 },
        { Change::place, { 1, -2, 0 }, -2 },
        { Change::remove, { 1, -2, 0 }, -2 },
        // Free cells, one of them in the lowest layer, are taken out without a change.
        { Change::remove, { 1, -2, 0 }, -2 },
        { Change::remove, { 9, -9, 9 }, -2 },
        // The last cube of the lowest layer leaves: the next layer up is the lowest.
        { Change::remove, { 2, -2, 5 }, 3 },
        { Change::place, { 0, INT_MIN, 0 }, INT_MIN },
        { Change::place, { 0, INT_MAX, 0 }, INT_MIN },
        { Change::remove, { 0, INT_MIN, 0 }, 3 },
        { Change::remove, { 0, 3, 0 }, INT_MAX },
        { Change::remove, { 0, INT_MAX, 0 }, std::nullopt },
        // Emptied, the field starts afresh.
        { Change::place, { 4, 7, 4 }, 7 },
    };
    Field3D field;
    for (const auto& step : steps) {
        if (step.change == Change::place) {
            field.addCubeAtXYZ(std::make_shared<VostrelCore::Object>(), step.cell.x, step.cell.y, step.cell.z);
        } else {
            field.removeCubeAtXYZ(step.cell.x, step.cell.y, step.cell.z);
        }
        EXPECT_EQ(field.lowestY(), step.lowestY) << (step.change == Change::place ? "placed at " : "removed at ")
                                                 << Field3D::xyzKey(step.cell.x, step.cell.y, step.cell.z);
    }
}

// Cubes placed and removed at random in a small block, so that cells are taken again and layers empty and
// fill up often, until the field is empty.
TEST(Field3DTest, TheLowestLayerMatchesAWalkOverTheCubesAfterAnyChanges)
{
    FieldAndCells scene;
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(13);
    std::uniform_int_distribution<int> coordinate(-3, 3);
    std::bernoulli_distribution placing(0.55);
    for (int change = 0; change < 3000; change++) {
        // Coordinates from -3 to 3 give 343 cells in seven layers, so 3000 changes hit the same
        // cells again and again.
        const Cell cell { coordinate(random), coordinate(random), coordinate(random) };
        if (placing(random)) {
            scene.place(cell);
        } else {
            scene.remove(cell);
        }
        // A fatal assertion stops at the first difference, since later changes would start from a
        // state that is already wrong.
        ASSERT_EQ(scene.field.lowestY(), scene.lowestYByWalk()) << "after change " << change;
        ASSERT_EQ(scene.field.cubes.size(), scene.cells.size());
    }
    // Makes sure the emptying loop below has something to do.
    ASSERT_FALSE(scene.cells.empty());
    while (!scene.cells.empty()) {
        // The coordinates are copied, not bound by reference, because the removal erases the very
        // element they come from.
        const auto [x, y, z] = *scene.cells.begin();
        scene.remove({ x, y, z });
        ASSERT_EQ(scene.field.lowestY(), scene.lowestYByWalk()) << "emptying, " << scene.cells.size() << " left";
    }
    EXPECT_EQ(scene.field.lowestY(), std::nullopt);
}

} // namespace
