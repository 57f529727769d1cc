#include <Pelmo/BuriedBoxSides.h>

#include <gtest/gtest.h>

#include <vector>

using Pelmo::BuriedBoxSides;

namespace {

constexpr std::uint8_t everySide = 63;

BuriedBoxSides::Box boxAt(float x, float y, float z, float scale = 1)
{
    return { { x, y, z }, { scale, scale, scale }, true, true };
}

// A block of side boxes a side from (x, y, z), x outermost: cell (i, j, k) is box (i * side + j) * side + k.
std::vector<BuriedBoxSides::Box> block(int side, float x = 0, float y = 0, float z = 0, float spacing = 1)
{
    std::vector<BuriedBoxSides::Box> boxes;
    for (int i = 0; i < side; i++) {
        for (int j = 0; j < side; j++) {
            for (int k = 0; k < side; k++) {
                boxes.push_back(boxAt(x + i * spacing, y + j * spacing, z + k * spacing, spacing));
            }
        }
    }
    return boxes;
}

std::size_t at(int side, int i, int j, int k) { return std::size_t((i * side + j) * side + k); }

TEST(BuriedBoxSides, InAThreeBlockTheMiddleIsBuriedWholeAndEachFaceMiddleOnTheSideTowardsIt)
{
    const auto masks = BuriedBoxSides::find(block(3), { 1, 1, 1 });
    EXPECT_EQ(masks[at(3, 1, 1, 1)], everySide);
    // Bits: -x, +x, -y, +y, -z, +z.
    EXPECT_EQ(masks[at(3, 0, 1, 1)], 0b000010);
    EXPECT_EQ(masks[at(3, 2, 1, 1)], 0b000001);
    EXPECT_EQ(masks[at(3, 1, 0, 1)], 0b001000);
    EXPECT_EQ(masks[at(3, 1, 1, 2)], 0b010000);
    // An edge or corner cube has a side on the surface next to each of its sides.
    EXPECT_EQ(masks[at(3, 0, 0, 1)], 0);
    EXPECT_EQ(masks[at(3, 0, 0, 0)], 0);
}

TEST(BuriedBoxSides, ALatticeOfOtherStepsAndOriginBuriesAlike)
{
    const auto unit = BuriedBoxSides::find(block(4), { 1, 1, 1 });
    EXPECT_EQ(BuriedBoxSides::find(block(4, -7.5f, 0.25f, 3, 2), { 1, 1, 1 }), unit);
    EXPECT_EQ(BuriedBoxSides::find(block(4, 1, 2, 3, 0.5f), { 1, 1, 1 }), unit);
    EXPECT_NE(unit, std::vector<std::uint8_t>(unit.size(), 0));
}

// The middle cube of a three block stops covering: nothing is buried any more.
TEST(BuriedBoxSides, ABoxThatDoesNotCoverOrIsOffTheLatticeBuriesNothingRoundIt)
{
    const struct {
        const char* name;
        void (*change)(BuriedBoxSides::Box&);
    } cases[] = {
        { "see-through", [](BuriedBoxSides::Box& box) { box.covers = false; } },
        { "turned", [](BuriedBoxSides::Box& box) { box.aligned = false; } },
        { "moved off the lattice", [](BuriedBoxSides::Box& box) { box.translation[1] += 0.5f; } },
        { "of another scale", [](BuriedBoxSides::Box& box) { box.scale[2] = 1.5f; } },
    };
    for (const auto& testCase : cases) {
        auto boxes = block(3);
        testCase.change(boxes[at(3, 1, 1, 1)]);
        const auto masks = BuriedBoxSides::find(boxes, { 1, 1, 1 });
        EXPECT_EQ(masks, std::vector<std::uint8_t>(boxes.size(), 0)) << testCase.name;
    }
}

TEST(BuriedBoxSides, TheFirstCoveringBoxSetsTheLattice)
{
    auto boxes = block(3, 0, 0, 0);
    // Neither covers nor lies on the block's lattice; the block still buries its middle.
    BuriedBoxSides::Box stray = boxAt(0.5f, 0.5f, 0.5f);
    stray.covers = false;
    boxes.insert(boxes.begin(), stray);
    const auto masks = BuriedBoxSides::find(boxes, { 1, 1, 1 });
    EXPECT_EQ(masks[0], 0);
    EXPECT_EQ(masks[1 + at(3, 1, 1, 1)], everySide);
}

TEST(BuriedBoxSides, BoxesFarApartOrNoneBuryNothing)
{
    EXPECT_TRUE(BuriedBoxSides::find({}, { 1, 1, 1 }).empty());
    auto boxes = block(3);
    boxes.push_back(boxAt(1e6f, -1e6f, 1e6f));
    EXPECT_EQ(BuriedBoxSides::find(boxes, { 1, 1, 1 }), std::vector<std::uint8_t>(boxes.size(), 0));
    EXPECT_EQ(BuriedBoxSides::find(block(3), { 0, 1, 1 }), std::vector<std::uint8_t>(27, 0));
}

} // namespace
