/*
 * Checks the choice of the current colour among eight fixed palette entries and a ninth one taken
 * from a cube. Stepping moves round the palette, while taking a colour makes the ninth current
 * without moving the palette index. That index is where the next step goes on from.
 */
#include <VoxmereEditing/ColorChoice.h>

#include <gtest/gtest.h>

namespace {

using VoxmereEditing::ColorChoice;
using VoxmereScene::Color;

constexpr Color saddleBrown { 0x8B, 0x45, 0x13 };

TEST(ColorChoice, ThePaletteKeepsItsEightColoursInOrder)
{
    const Color expected[] = { { 255, 255, 255 }, { 255, 255, 0 }, { 0, 255, 255 }, { 0, 255, 0 },
                               { 255, 0, 255 },   { 255, 0, 0 },   { 0, 0, 255 },   { 0, 0, 0 } };
    // A new choice starts at entry 0, so eight steps show each entry once and end at 0 again.
    ColorChoice choice;
    for (std::size_t entry = 0; entry < ColorChoice::paletteSize; entry++) {
        EXPECT_EQ(choice.current(), expected[entry]) << "entry " << entry;
        choice.step(1);
    }
    EXPECT_EQ(choice.paletteIndex(), 0u) << "the wheel goes round";
    choice.step(-1);
    EXPECT_EQ(choice.current(), (Color { 0, 0, 0 })) << "and back round";
    choice.step(0);
    EXPECT_EQ(choice.paletteIndex(), 7u);
}

TEST(ColorChoice, TheWheelGoesOnFromTheEntryCurrentBeforeThePick)
{
    // Both directions are tried, since the step must count from the remembered entry 3, to 4 or to
    // 2, and not from the ninth.
    for (const int notch : { 1, -1 }) {
        ColorChoice choice;
        choice.select(3);
        choice.take(saddleBrown);
        EXPECT_TRUE(choice.isNinthCurrent());
        EXPECT_EQ(choice.current(), saddleBrown);
        EXPECT_EQ(choice.paletteIndex(), 3u);

        choice.step(notch);
        EXPECT_FALSE(choice.isNinthCurrent());
        EXPECT_EQ(choice.paletteIndex(), notch > 0 ? 4u : 2u) << "notch " << notch;
        EXPECT_EQ(choice.current(), ColorChoice::palette[choice.paletteIndex()]);
        EXPECT_EQ(choice.ninth(), saddleBrown) << "kept for key 9";
    }
}

TEST(ColorChoice, EntriesAreSelectedDirectlyAndTheNinthAgain)
{
    ColorChoice choice;
    EXPECT_FALSE(choice.selectNinth()) << "nothing picked yet";
    EXPECT_EQ(choice.current(), ColorChoice::palette[0]);

    choice.take(saddleBrown);
    choice.select(7);
    EXPECT_EQ(choice.current(), (Color { 0, 0, 0 }));
    // The valid entries are 0 to 7; an index past them is ignored and the selection stays at 7.
    choice.select(8);
    EXPECT_EQ(choice.paletteIndex(), 7u) << "no ninth entry in the palette";
    EXPECT_TRUE(choice.selectNinth());
    EXPECT_EQ(choice.current(), saddleBrown);

    choice.take(Color { 1, 2, 3 });
    EXPECT_EQ(choice.current(), (Color { 1, 2, 3 })) << "a new pick replaces the ninth";
    // The palette index was still 7 under the ninth colour, so one step forward wraps round to 0.
    choice.step(1);
    EXPECT_EQ(choice.paletteIndex(), 0u);
}

} // namespace
