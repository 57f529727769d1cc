#include <VoxmereEditing/cornerOcclusion.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using testing::ElementsAreArray;
using VoxmereEditing::cornerOcclusion;
using VoxmereScene::Cell;

struct Case {
    const char* name;
    std::uint8_t side;
    std::vector<Cell> cubes;
    std::array<std::uint8_t, 4> levels;
};

// The side of the cube at the origin; corners by their offsets along the two other axes, the lower first.
const Case cases[] = {
    { "nothing round the top", 3, {}, { 0, 0, 0, 0 } },
    { "a cube beside the top's cell darkens nothing: only the layer above counts", 3, { { 1, 0, 0 } }, { 0, 0, 0, 0 } },
    { "a cube standing at +x of the top darkens the two corners at x = 1", 3, { { 1, 1, 0 } }, { 0, 1, 0, 1 } },
    { "a cube diagonal above darkens its one corner", 3, { { -1, 1, -1 } }, { 1, 0, 0, 0 } },
    { "both edges of a corner darken it fully without the diagonal", 3, { { 1, 1, 0 }, { 0, 1, 1 } }, { 0, 1, 1, 3 } },
    { "one edge and the diagonal", 3, { { 1, 1, 0 }, { 1, 1, 1 } }, { 0, 1, 0, 2 } },
    { "a cube in front of the side itself is no neighbour of its corners", 3, { { 0, 1, 0 } }, { 0, 0, 0, 0 } },
    { "the bottom looks into the layer below", 2, { { 0, -1, 1 }, { 1, 1, 1 } }, { 0, 0, 1, 1 } },
    { "-x: corners along y then z", 0, { { -1, 1, 0 } }, { 0, 1, 0, 1 } },
    { "+z: corners along x then y", 5, { { 0, -1, 1 }, { 1, 0, 1 } }, { 1, 3, 0, 1 } },
    { "a cube in each of the eight cells round the faced one",
      4,
      { { -1, -1, -1 },
        { 0, -1, -1 },
        { 1, -1, -1 },
        { -1, 0, -1 },
        { 1, 0, -1 },
        { -1, 1, -1 },
        { 0, 1, -1 },
        { 1, 1, -1 } },
      { 3, 3, 3, 3 } },
};

TEST(CornerOcclusion, CountsTheCubesRoundEachCornerOfASide)
{
    for (const Case& test : cases) {
        const std::set<Cell> cubes(test.cubes.begin(), test.cubes.end());
        const auto levels
            = cornerOcclusion(Cell { 0, 0, 0 }, test.side, [&](const Cell& cell) { return cubes.contains(cell); });
        EXPECT_THAT(levels, ElementsAreArray(test.levels)) << test.name;
    }
}

TEST(CornerOcclusion, AsksOnlyTheEightCellsRoundTheFacedOne)
{
    std::set<Cell> asked;
    cornerOcclusion(Cell { 5, -7, 2 }, 1, [&](const Cell& cell) {
        asked.insert(cell);
        return false;
    });
    std::set<Cell> expected;
    for (int y = -8; y <= -6; y++) {
        for (int z = 1; z <= 3; z++) {
            if (y != -7 || z != 2) {
                expected.insert({ 6, y, z });
            }
        }
    }
    EXPECT_EQ(asked, expected);
}

} // namespace
