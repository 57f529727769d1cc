/*
 * Checks the box as a plain range of cells: how two corners become a lowest and a highest one,
 * which cells it contains, how it counts them and how it visits them. Both corners belong to the
 * box, so each length is the difference of the corners plus one. The visiting methods are checked
 * against contains, volume and a separately built set of side cells, so that counting and walking
 * can't drift apart.
 */
#include <VoxmereEditing/Box.h>

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

using VoxmereEditing::Box;
using VoxmereScene::Cell;

TEST(Box, TheCornersMayComeEitherWayRound)
{
    // The corners are sorted axis by axis, not as whole cells: x is swapped, y stays, and z is the
    // same in both. The width is 3 - (-2) + 1 = 6.
    const Box box({ 3, -1, 7 }, { -2, 4, 7 });
    EXPECT_EQ(box.lowest(), (Cell { -2, -1, 7 }));
    EXPECT_EQ(box.highest(), (Cell { 3, 4, 7 }));
    EXPECT_EQ(box, Box({ -2, -1, 7 }, { 3, 4, 7 }));
    EXPECT_EQ(box.width(), 6);
    EXPECT_EQ(box.height(), 6);
    EXPECT_EQ(box.depth(), 1);
    EXPECT_EQ(box.volume(), 36u);
}

TEST(Box, ContainsTheCellsBetweenTheCornersBothIncluded)
{
    const Box box({ 0, 0, 0 }, { 2, 1, 3 });
    EXPECT_TRUE(box.contains({ 0, 0, 0 }));
    EXPECT_TRUE(box.contains({ 2, 1, 3 }));
    EXPECT_TRUE(box.contains({ 1, 1, 2 }));
    EXPECT_FALSE(box.contains({ 3, 1, 3 }));
    EXPECT_FALSE(box.contains({ 2, -1, 3 }));
    EXPECT_FALSE(box.contains({ 2, 1, 4 }));
}

TEST(Box, TheVolumeOfABoxAcrossEveryIntStopsAtTheLargestCount)
{
    constexpr int least = std::numeric_limits<int>::min();
    constexpr int most = std::numeric_limits<int>::max();
    // Each length is 2^32, so the true volume of 2^96 doesn't fit into 64 bits and the count stays
    // at the largest value instead of wrapping round. The next box has 2^32 * 1 * 2 = 2^33 cells,
    // which fits and must be exact.
    EXPECT_EQ(Box({ least, least, least }, { most, most, most }).volume(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Box({ least, 0, 0 }, { most, 0, 1 }).volume(), std::uint64_t { 1 } << 33);
    EXPECT_EQ(Box({ least, least, least }, { most, most, most }).cellsOnSides(),
              std::numeric_limits<std::uint64_t>::max());
}

TEST(Box, EveryCellIsVisitedOnceAndTheSidesAreTheCellsOnAFace)
{
    // The flat boxes have no inside, so all their cells are side cells. The last box ends at the
    // largest int, where a loop that counts x one past its end would overflow.
    const struct {
        const char* name;
        Box box;
    } cases[] = {
        { "one cell", Box({ 4, 4, 4 }, { 4, 4, 4 }) },
        { "two each way", Box({ 0, 0, 0 }, { 1, 1, 1 }) },
        { "three each way", Box({ -1, -1, -1 }, { 1, 1, 1 }) },
        { "a floor", Box({ 0, 0, 0 }, { 15, 0, 15 }) },
        { "a wall", Box({ 0, 0, 5 }, { 4, 2, 5 }) },
        { "uneven", Box({ 2, 3, 4 }, { 5, 7, 9 }) },
        { "at the largest int", Box({ 2147483646, 0, 0 }, { 2147483647, 2, 2 }) },
    };
    for (const auto& [name, box] : cases) {
        SCOPED_TRACE(name);
        std::set<Cell> cells;
        box.forEachCell([&](const Cell& cell) {
            EXPECT_TRUE(box.contains(cell));
            EXPECT_TRUE(cells.insert(cell).second) << "visited twice";
        });
        // Every visited cell lies in the box and none came twice, so an equal count means that no
        // cell was missed.
        EXPECT_EQ(cells.size(), box.volume());

        std::set<Cell> sides;
        box.forEachCellOnSides([&](const Cell& cell) { EXPECT_TRUE(sides.insert(cell).second) << "visited twice"; });
        std::set<Cell> expected;
        for (const Cell& cell : cells) {
            const auto& low = box.lowest();
            const auto& high = box.highest();
            if (cell.x == low.x || cell.x == high.x || cell.y == low.y || cell.y == high.y || cell.z == low.z
                || cell.z == high.z) {
                expected.insert(cell);
            }
        }
        EXPECT_EQ(sides, expected);
        // For the uneven box of 4 by 5 by 6 that is 120 cells less the 2 * 3 * 4 = 24 inside, so
        // 96.
        EXPECT_EQ(box.cellsOnSides(), expected.size());
    }
}

} // namespace
