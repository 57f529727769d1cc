#include "EditorHarness.h"

#include <Voxmere/AimAndColorEntry.h>

#include <VoxmereEditing/ToolTable.h>

#include <VoxmereText/TextPainter.h>
#include <VoxmereTesting/CoutCapture.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using VostrelCore::Utils::Shortcuts::toNotNull;
using Voxmere::AimAndColorEntry;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::SceneChange;

constexpr Color brown { 0x8B, 0x45, 0x13 };
constexpr Color almostBlack { 0x01, 0x00, 0x02 };

struct KeysScene {
    KeysScene()
    {
        scene.place({ { 0, 0, -20 }, brown });
        scene.place({ { 6, 0, 0 }, almostBlack });
    }
    // From inside the cell round the origin, along -z.
    std::optional<Cell> aimAhead() { return keys.aim(tools.aiming, scene, { 0.5, 0.5, 0.5 }, { 0, 0, -1 }, -1); }
    // The key's tool as the editor runs it: on the cube aimed at while aiming, its line printed.
    VoxmereEditing::ToolOutcome press(const std::string& key, const Cell& cursor = {})
    {
        VoxmereEditing::ToolContext context(scene, cursor);
        if (tools.aiming) {
            context.actedOn = keys.target ? keys.target->cube : std::nullopt;
        }
        context.color = tools.colors.current();
        context.key = key;
        auto outcome = VoxmereEditing::ToolTable::run(*VoxmereEditing::ToolTable::forKey(key), context, tools);
        if (!outcome.line.empty()) {
            std::cout << outcome.line << std::endl;
        }
        return outcome;
    }
    bool picks(const Cell& cursor) { return press("p", cursor).request == VoxmereEditing::ToolRequest::colorChanged; }
    bool selects(std::size_t entry)
    {
        return press(std::to_string(entry + 1)).request == VoxmereEditing::ToolRequest::colorChanged;
    }

    VoxmereTesting::EditorHarness harness;
    AimAndColorEntry keys { toNotNull(harness.context), nullptr, 40 };
    VoxmereEditing::ToolState tools;
    VoxmereScene::Scene scene;
    VoxmereTesting::CoutCapture output;
};

TEST(AimAndColorEntry, WithoutAimTheKeysActOnTheCursorCell)
{
    KeysScene fixture;
    EXPECT_EQ(fixture.aimAhead(), std::nullopt) << "the cursor keeps its usual cell";
    EXPECT_EQ(fixture.keys.target, std::nullopt);

    const Cell cursor { 6, 0, 0 };
    EXPECT_THAT(fixture.press("x", cursor).step, ElementsAre(SceneChange { cursor, almostBlack, {} }));
    EXPECT_THAT(fixture.press("r", cursor).step,
                ElementsAre(SceneChange { cursor, almostBlack, Color { 255, 255, 255 } }));
    EXPECT_TRUE(fixture.picks(cursor));
    EXPECT_EQ(fixture.tools.colors.current(), almostBlack);
    EXPECT_THAT(fixture.press("x", { 5, 0, 0 }).step, IsEmpty());
    EXPECT_FALSE(fixture.picks({ 5, 0, 0 }));
    EXPECT_EQ(fixture.tools.colors.current(), almostBlack) << "picking nothing keeps the colour";
    EXPECT_EQ(fixture.output.take(), "Picked color #010002\nNothing to remove\nNothing to pick\n");
}

TEST(AimAndColorEntry, WhileAimingTheyActOnTheCubeAimedAt)
{
    KeysScene fixture;
    fixture.press("Tab");
    EXPECT_EQ(fixture.aimAhead(), (Cell { 0, 0, -19 }));
    EXPECT_EQ(fixture.keys.target, (VoxmereEditing::Aim::Target { Cell { 0, 0, -20 }, { 0, 0, -19 } }));

    const Cell cursor { 0, 0, -19 };
    EXPECT_THAT(fixture.press("x", cursor).step, ElementsAre(SceneChange { { 0, 0, -20 }, brown, std::nullopt }));
    fixture.selects(6);
    EXPECT_THAT(fixture.press("r", cursor).step,
                ElementsAre(SceneChange { { 0, 0, -20 }, brown, Color { 0, 0, 255 } }));
    EXPECT_TRUE(fixture.picks(cursor));
    EXPECT_EQ(fixture.tools.colors.current(), brown);
    EXPECT_TRUE(fixture.tools.colors.isNinthCurrent());

    // Looking down at the ground: a cell to place in, no cube to act on.
    EXPECT_EQ(fixture.keys.aim(fixture.tools.aiming, fixture.scene, { 0.5, 3.5, 0.25 }, { 0, -1, -1 }, -1),
              (Cell { 0, -1, -4 }));
    EXPECT_THAT(fixture.press("x", { 0, -1, -4 }).step, IsEmpty());
    EXPECT_THAT(fixture.press("r", { 0, -1, -4 }).step, IsEmpty());

    fixture.press("Tab");
    EXPECT_EQ(fixture.aimAhead(), std::nullopt);
    EXPECT_EQ(fixture.keys.target, std::nullopt) << "nothing is aimed at without aim";
    EXPECT_EQ(fixture.output.take(), "Aim on\nSelected color 7\nPicked color #8B4513\nNothing to remove\n"
                                     "Nothing to paint\nAim off\n");
}

TEST(AimAndColorEntry, DigitsSelectEntriesAndNineThePickedColour)
{
    KeysScene fixture;
    EXPECT_FALSE(fixture.selects(8)) << "nothing picked or typed yet";
    EXPECT_TRUE(fixture.selects(4));
    EXPECT_EQ(fixture.tools.colors.current(), (Color { 255, 0, 255 }));
    fixture.picks({ 0, 0, -20 });
    fixture.selects(0);
    EXPECT_TRUE(fixture.selects(8));
    EXPECT_EQ(fixture.tools.colors.current(), brown);
    fixture.tools.colors.step(1);
    EXPECT_EQ(fixture.tools.colors.paletteIndex(), 1u) << "the wheel goes on from the entry before the ninth";
}

TEST(AimAndColorEntry, TheTypedColourBecomesCurrentAndItsEntryIsShownWhileOpen)
{
    VoxmereTesting::EditorHarness harness;
    std::shared_ptr<VoxmereText::TextPainter> painter = VoxmereText::TextPainter::open(14);
    ASSERT_NE(painter, nullptr);
    AimAndColorEntry keys { toNotNull(harness.context), painter, 40 };
    VoxmereTesting::CoutCapture output;
    VoxmereEditing::ColorChoice colors;

    keys.openEntry();
    EXPECT_FALSE(keys.type("#8B4\r", colors));
    EXPECT_TRUE(keys.entry.isOpen());
    EXPECT_EQ(keys.entryLine->shownText, "Colour in hex: #8B4  \u00b7  a colour needs six hex digits, not 3");
    EXPECT_TRUE(keys.type("513\r", colors));
    EXPECT_EQ(colors.current(), brown);
    EXPECT_FALSE(keys.entry.isOpen());

    keys.openEntry();
    keys.type("12\x1b", colors);
    EXPECT_EQ(colors.current(), brown) << "Escape takes nothing";
    EXPECT_EQ(output.take(), "Color entry: a colour needs six hex digits, not 3\nTyped color #8B4513\n");
    EXPECT_THAT(harness.renderer->calls,
                ElementsAre("added colour entry", "update colour entry", "removed colour entry", "added colour entry",
                            "removed colour entry"));
}

} // namespace
