/*
 * Checks how aiming, the palette and the typed colour work together behind one set of keys. The
 * tests call the keys directly, without stepping the editor, and compare the changes they propose,
 * the current colour and the printed lines. The keys return scene changes and leave the scene as
 * it is, so the same cube can be removed, painted and picked in turn.
 */
#include "EditorHarness.h"

#include <Voxmere/AimAndColorKeys.h>

#include <VoxmereText/TextPainter.h>
#include <VoxmereTesting/CoutCapture.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VostrelCore::Utils::Shortcuts::toNotNull;
using Voxmere::AimAndColorKeys;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::SceneChange;

constexpr Color brown { 0x8B, 0x45, 0x13 };
constexpr Color almostBlack { 0x01, 0x00, 0x02 };

// Two cubes, one twenty cells ahead of aimAhead's ray and one away from it. The second can be
// reached through the cursor cell alone, which tells the two ways of choosing a cube apart.
struct KeysScene {
    KeysScene()
    {
        scene.place({ { 0, 0, -20 }, brown });
        scene.place({ { 6, 0, 0 }, almostBlack });
    }
    // From inside the cell round the origin, along -z.
    std::optional<Cell> aimAhead() { return keys.aim(scene, { 0.5, 0.5, 0.5 }, { 0, 0, -1 }, -1); }

    VoxmereTesting::EditorHarness harness;
    // The painter is null because the tests on this fixture read colours, changes and output, not
    // a drawn line.
    AimAndColorKeys keys { toNotNull(harness.context), nullptr, 40 };
    VoxmereScene::Scene scene;
    VoxmereTesting::CoutCapture output;
};

TEST(AimAndColorKeys, WithoutAimTheKeysActOnTheCursorCell)
{
    KeysScene fixture;
    EXPECT_EQ(fixture.aimAhead(), std::nullopt) << "the cursor keeps its usual cell";
    EXPECT_EQ(fixture.keys.target, std::nullopt);

    const Cell cursor { 6, 0, 0 };
    // A change holds the cell, the colour before and the colour after; an empty last value means
    // the cube is gone.
    EXPECT_THAT(fixture.keys.removal(fixture.scene, cursor), ElementsAre(SceneChange { cursor, almostBlack, {} }));
    // Nothing has been selected yet, so the paint is the starting colour, white.
    EXPECT_THAT(fixture.keys.painting(fixture.scene, cursor),
                ElementsAre(SceneChange { cursor, almostBlack, Color { 255, 255, 255 } }));
    EXPECT_TRUE(fixture.keys.pick(fixture.scene, cursor));
    EXPECT_EQ(fixture.keys.colors.current(), almostBlack);
    EXPECT_THAT(fixture.keys.removal(fixture.scene, { 5, 0, 0 }), IsEmpty());
    EXPECT_FALSE(fixture.keys.pick(fixture.scene, { 5, 0, 0 }));
    EXPECT_EQ(fixture.keys.colors.current(), almostBlack) << "picking nothing keeps the colour";
    EXPECT_EQ(fixture.output.take(), "Picked color #010002\nNothing to remove\nNothing to pick\n");
}

TEST(AimAndColorKeys, WhileAimingTheyActOnTheCubeAimedAt)
{
    KeysScene fixture;
    fixture.keys.toggleAim();
    // The cube fills z -20 to -19 and the ray comes from the origin, so it meets the face at -19.
    // The answer is the free cell before that face, the one a new cube would go in.
    EXPECT_EQ(fixture.aimAhead(), (Cell { 0, 0, -19 }));
    EXPECT_EQ(fixture.keys.target, (VoxmereEditing::Aim::Target { Cell { 0, 0, -20 }, { 0, 0, -19 } }));

    // The cursor is in the free cell, which is empty. Changes at z -20 therefore show that the
    // keys took the target and not the cell passed to them.
    const Cell cursor { 0, 0, -19 };
    EXPECT_THAT(fixture.keys.removal(fixture.scene, cursor),
                ElementsAre(SceneChange { { 0, 0, -20 }, brown, std::nullopt }));
    // Indices count from 0 and the printed colours from 1, hence "Selected color 7" below.
    fixture.keys.select(6);
    EXPECT_THAT(fixture.keys.painting(fixture.scene, cursor),
                ElementsAre(SceneChange { { 0, 0, -20 }, brown, Color { 0, 0, 255 } }));
    EXPECT_TRUE(fixture.keys.pick(fixture.scene, cursor));
    EXPECT_EQ(fixture.keys.colors.current(), brown);
    EXPECT_TRUE(fixture.keys.colors.isNinthCurrent());

    // Looking down at the ground: a cell to place in, no cube to act on.
    EXPECT_EQ(fixture.keys.aim(fixture.scene, { 0.5, 3.5, 0.25 }, { 0, -1, -1 }, -1), (Cell { 0, -1, -4 }));
    // The ray falls as fast as it moves along -z, so from y 3.5 it passes y 0 at z 0.25 - 3.5 =
    // -3.25, which is in cell -4 of the layer y -1. No cube is there, so both keys come back empty
    // and print why.
    EXPECT_THAT(fixture.keys.removal(fixture.scene, { 0, -1, -4 }), IsEmpty());
    EXPECT_THAT(fixture.keys.painting(fixture.scene, { 0, -1, -4 }), IsEmpty());

    fixture.keys.toggleAim();
    EXPECT_EQ(fixture.aimAhead(), std::nullopt);
    EXPECT_EQ(fixture.keys.target, std::nullopt) << "nothing is aimed at without aim";
    EXPECT_EQ(fixture.output.take(), "Aim on\nSelected color 7\nPicked color #8B4513\nNothing to remove\n"
                                     "Nothing to paint\nAim off\n");
}

TEST(AimAndColorKeys, DigitsSelectEntriesAndNineThePickedColour)
{
    KeysScene fixture;
    EXPECT_FALSE(fixture.keys.select(8)) << "nothing picked or typed yet";
    EXPECT_TRUE(fixture.keys.select(4));
    EXPECT_EQ(fixture.keys.colors.current(), (Color { 255, 0, 255 }));
    fixture.keys.pick(fixture.scene, { 0, 0, -20 });
    // Entry 0 is chosen between the pick and the return to the ninth to give the wheel a known
    // place to go on from: one step then lands on 1.
    fixture.keys.select(0);
    EXPECT_TRUE(fixture.keys.select(8));
    EXPECT_EQ(fixture.keys.colors.current(), brown);
    fixture.keys.step(1);
    EXPECT_EQ(fixture.keys.colors.paletteIndex(), 1u) << "the wheel goes on from the entry before the ninth";
}

TEST(AimAndColorKeys, TheTypedColourBecomesCurrentAndItsEntryIsShownWhileOpen)
{
    // Set up apart from KeysScene, whose keys have no painter, since this test reads the text of
    // the drawn line.
    VoxmereTesting::EditorHarness harness;
    std::shared_ptr<VoxmereText::TextPainter> painter = VoxmereText::TextPainter::open(14);
    ASSERT_NE(painter, nullptr);
    AimAndColorKeys keys { toNotNull(harness.context), painter, 40 };
    VoxmereTesting::CoutCapture output;

    keys.openEntry();
    // The carriage return stands for Enter. The # is not counted, so this is three digits: the
    // entry is refused, stays open and keeps them, and 513 completes 8B4513 in the next call.
    EXPECT_FALSE(keys.type("#8B4\r"));
    EXPECT_TRUE(keys.entry.isOpen());
    EXPECT_EQ(keys.entryLine->shownText, "Colour in hex: #8B4  \u00b7  a colour needs six hex digits, not 3");
    EXPECT_TRUE(keys.type("513\r"));
    EXPECT_EQ(keys.colors.current(), brown);
    EXPECT_FALSE(keys.entry.isOpen());

    keys.openEntry();
    // The last character is Escape. It closes the entry without a line of output, so the printed
    // text ends with the colour typed before.
    keys.type("12\x1b");
    EXPECT_EQ(keys.colors.current(), brown) << "Escape takes nothing";
    EXPECT_EQ(output.take(), "Color entry: a colour needs six hex digits, not 3\nTyped color #8B4513\n");
    // The line is redrawn once for a call to type, not once a character. A call that closes the
    // entry removes the line without updating it first, which is why there is one update among the
    // two openings.
    EXPECT_THAT(harness.renderer->calls,
                ElementsAre("added colour entry", "update colour entry", "removed colour entry", "added colour entry",
                            "removed colour entry"));
}

} // namespace
