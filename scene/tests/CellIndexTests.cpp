/*
 * Checks the cell index against std::map: a seeded run of 20000 random insertions and erasures
 * compares every result and size, and sweeps the whole box at intervals. A second test covers
 * fixed cases: an empty index, an update beside an untouched cell, and a refused insertion that
 * must leave the held value alone.
 */
#include <VoxmereScene/CellIndex.h>

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using VoxmereScene::Cell;
using VoxmereScene::CellIndex;

// Insertions and erasures of cells in a small box, so that runs of neighbouring entries form and erasing from
// their middle moves the rest; after every step the index answers as a map does.
TEST(CellIndex, AnswersAsAMapThroughInsertionsAndErasures)
{
    CellIndex index;
    std::map<Cell, std::uint32_t> expected;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-6, 6);
    for (std::uint32_t step = 0; step < 20000; step++) {
        const Cell cell { coordinate(random), coordinate(random), coordinate(random) };
        if (random() % 3 == 0) {
            EXPECT_EQ(index.erase(cell), expected.erase(cell) == 1) << "step " << step;
        } else {
            // The step serves as the value, so no two insertions share one, and a refused
            // insertion that overwrote the held value would differ from the map.
            EXPECT_EQ(index.insert(cell, step), expected.try_emplace(cell, step).second) << "step " << step;
        }
        ASSERT_EQ(index.size(), expected.size()) << "step " << step;
        if (step % 997 == 0) {
            // All 13 * 13 * 13 = 2197 cells are looked up, so absent cells are checked for none as
            // well.
            for (int x = -6; x <= 6; x++) {
                for (int y = -6; y <= 6; y++) {
                    for (int z = -6; z <= 6; z++) {
                        const auto found = expected.find({ x, y, z });
                        ASSERT_EQ(index.find({ x, y, z }), found == expected.end() ? CellIndex::none : found->second)
                            << "step " << step << " cell " << x << "," << y << "," << z;
                    }
                }
            }
        }
    }
}

TEST(CellIndex, UpdateChangesOnlyItsCell)
{
    CellIndex index;
    EXPECT_EQ(index.find({ 0, 0, 0 }), CellIndex::none) << "an empty index";
    EXPECT_FALSE(index.erase({ 0, 0, 0 }));
    ASSERT_TRUE(index.insert({ 1, 2, 3 }, 5));
    ASSERT_TRUE(index.insert({ -16777216, 0, 16777216 }, 6));
    index.update({ 1, 2, 3 }, 9);
    EXPECT_EQ(index.find({ 1, 2, 3 }), 9u);
    EXPECT_EQ(index.find({ -16777216, 0, 16777216 }), 6u);
    EXPECT_FALSE(index.insert({ 1, 2, 3 }, 1)) << "the cell is held";
    EXPECT_EQ(index.find({ 1, 2, 3 }), 9u);
}

} // namespace
