#include <VoxmereEditing/BoxTools.h>

#include "StepTesting.h"
#include "ToolTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using VoxmereEditing::Box;
using VoxmereEditing::BoxTools;
using VoxmereEditing::MirrorAxis;
using VoxmereEditing::ToolOutcome;
using VoxmereEditing::ToolState;
using VoxmereEditingTesting::applyStep;
using VoxmereEditingTesting::changedCells;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::runKey;
using VoxmereEditingTesting::sceneOf;
using VoxmereEditingTesting::sortedCubes;
using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::Scene;

TEST(BoxTools, TheBoxRunsFromTheMarkedCornerToTheCursorUntilTheMarkIsDropped)
{
    ToolState tools;
    EXPECT_FALSE(tools.boxes.box({ 1, 1, 1 }).has_value());
    EXPECT_FALSE(tools.boxes.dropMark());
    EXPECT_EQ(tools.boxes.statusText({ 1, 1, 1 }), "");

    tools.boxes.markCorner({ 0, 0, 0 });
    EXPECT_EQ(tools.boxes.box({ 15, 0, 15 }), Box({ 0, 0, 0 }, { 15, 0, 15 }));
    EXPECT_EQ(tools.boxes.statusText({ 15, 0, 15 }), "box 16\u00d71\u00d716");
    EXPECT_EQ(tools.boxes.statusText({ -2, 3, 0 }), "box 3\u00d74\u00d71");
    tools.boxes.markCorner({ 5, 5, 5 });
    EXPECT_EQ(tools.boxes.box({ 5, 5, 5 }), Box({ 5, 5, 5 }, { 5, 5, 5 }));

    EXPECT_TRUE(tools.boxes.dropMark());
    EXPECT_FALSE(tools.boxes.box({ 1, 1, 1 }).has_value());
    EXPECT_FALSE(tools.boxes.dropMark());
}

TEST(BoxTools, EveryBoxCommandSaysWhyItDoesNothingWithoutABox)
{
    ToolState tools;
    const Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) } });
    const struct {
        const char* name;
        std::function<ToolOutcome()> command;
    } cases[] = {
        { "fill", [&] { return runKey(tools, scene, {}, "f", color(2)); } },
        { "hollow", [&] { return runKey(tools, scene, {}, "h", color(2)); } },
    };
    for (const auto& [name, command] : cases) {
        SCOPED_TRACE(name);
        const auto outcome = command();
        EXPECT_TRUE(outcome.step.empty());
        EXPECT_EQ(outcome.refusal, "No box marked: b marks a corner");
    }
    EXPECT_EQ(runKey(tools, scene, {}, "c").line, "No box marked: b marks a corner");
    const auto pasted = runKey(tools, scene, {}, "v");
    EXPECT_TRUE(pasted.step.empty());
    EXPECT_EQ(pasted.refusal, "Nothing copied: c copies the marked box");
}

TEST(BoxTools, AFillMayPlaceNoMoreThanTheLimitAndAHollowBoxCountsItsSidesOnly)
{
    ToolState tools;
    tools.boxes.markCorner({ 0, 0, 0 });
    const Scene scene;
    const auto tooBig = runKey(tools, scene, { 127, 127, 128 }, "f", color(1));
    EXPECT_TRUE(tooBig.step.empty());
    EXPECT_EQ(tooBig.refusal, "A box of 128\u00d7128\u00d7129 is too big to fill");
    EXPECT_EQ(runKey(tools, scene, { 127, 127, 127 }, "f", color(1)).step.size(), BoxTools::mostPlacedCells);

    const auto hollow = runKey(tools, scene, { 499, 499, 499 }, "h", color(1));
    EXPECT_EQ(hollow.refusal, "");
    EXPECT_EQ(hollow.step.size(), 500u * 500 * 500 - 498u * 498 * 498);
    EXPECT_EQ(runKey(tools, scene, { 599, 599, 599 }, "h", color(1)).refusal,
              "A box of 600\u00d7600\u00d7600 is too big to hollow");
}

TEST(BoxTools, TheMirrorCyclesThroughXAndZAtTheCursorOfTheMomentItTurns)
{
    ToolState tools;
    tools.boxes.cycleMirror({ 4, 1, 2 });
    ASSERT_TRUE(tools.boxes.mirror().has_value());
    EXPECT_EQ(tools.boxes.mirror()->axis(), MirrorAxis::x);
    EXPECT_EQ(tools.boxes.mirror()->plane(), 4);
    EXPECT_EQ(tools.boxes.statusText({ 9, 9, 9 }), "mirror x=4");
    tools.boxes.cycleMirror({ 7, 1, -3 });
    EXPECT_EQ(tools.boxes.mirror()->axis(), MirrorAxis::z);
    EXPECT_EQ(tools.boxes.mirror()->plane(), -3);
    tools.boxes.markCorner({ 0, 0, 0 });
    EXPECT_EQ(tools.boxes.statusText({ 1, 1, 1 }), "box 2\u00d72\u00d72  \u00b7  mirror z=-3");
    tools.boxes.cycleMirror({ 0, 0, 0 });
    EXPECT_FALSE(tools.boxes.mirror().has_value());
}

// While the mirror is on each command also does the same to the reflected box, in the same step.
TEST(BoxTools, MirroredCommandsActOnTheReflectedBoxInTheSameStep)
{
    // Across x at x = 0; the box runs from x 2 to 3, its reflection from -3 to -2.
    const Scene start = sceneOf({ { { 2, 0, 0 }, color(1) },
                                  { { -3, 0, 0 }, color(1) },
                                  { { -2, 0, 1 }, color(5) },
                                  { { 9, 0, 0 }, color(1) } });
    const struct {
        const char* name;
        std::function<ToolOutcome(ToolState&)> command;
        std::vector<Cube> after;
    } cases[] = {
        { "fill",
          [&](ToolState& tools) {
              return runKey(tools, start, { 3, 0, 1 }, "f", color(2));
          },
          { { { -3, 0, 0 }, color(1) },
            { { -3, 0, 1 }, color(2) },
            { { -2, 0, 0 }, color(2) },
            { { -2, 0, 1 }, color(5) },
            { { 2, 0, 0 }, color(1) },
            { { 2, 0, 1 }, color(2) },
            { { 3, 0, 0 }, color(2) },
            { { 3, 0, 1 }, color(2) },
            { { 9, 0, 0 }, color(1) } } },
        { "clear",
          [&](ToolState& tools) {
              return runKey(tools, start, { 3, 0, 1 }, "x");
          },
          { { { 9, 0, 0 }, color(1) } } },
        { "paint",
          [&](ToolState& tools) {
              return runKey(tools, start, { 3, 0, 1 }, "r", color(2));
          },
          { { { -3, 0, 0 }, color(2) },
            { { -2, 0, 1 }, color(2) },
            { { 2, 0, 0 }, color(2) },
            { { 9, 0, 0 }, color(1) } } },
    };
    for (const auto& [name, command, after] : cases) {
        SCOPED_TRACE(name);
        ToolState tools;
        tools.boxes.cycleMirror({ 0, 5, 5 });
        tools.boxes.markCorner({ 2, 0, 0 });
        Scene scene = start;
        const auto outcome = command(tools);
        EXPECT_EQ(outcome.refusal, "");
        applyStep(scene, outcome.step);
        EXPECT_EQ(sortedCubes(scene), after);
    }
}

TEST(BoxTools, APasteWithTheMirrorOnPutsTheReflectedCopyAtTheReflectedPlace)
{
    ToolState tools;
    Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) }, { { 1, 0, 0 }, color(2) } });
    tools.boxes.markCorner({ 0, 0, 0 });
    EXPECT_EQ(tools.boxes.copy(scene, { 2, 0, 0 }, VoxmereScene::Model::first),
              "Copied 2 cubes of a box of 3\u00d71\u00d71");
    tools.boxes.dropMark();
    tools.boxes.cycleMirror({ 10, 0, 0 });
    // Standing on the plane, the copy's first cube reflects onto itself.
    const auto step = runKey(tools, scene, { 10, 4, 0 }, "v").step;
    EXPECT_THAT(changedCells(step), testing::ElementsAre(Cell { 9, 4, 0 }, Cell { 10, 4, 0 }, Cell { 11, 4, 0 }));
    applyStep(scene, step);
    EXPECT_EQ(scene.cubeAt({ 9, 4, 0 })->color, color(2));
    EXPECT_EQ(scene.cubeAt({ 11, 4, 0 })->color, color(2));
    EXPECT_TRUE(runKey(tools, scene, { 10, 4, 0 }, "v").step.empty()) << "pasted again in the same place";
}

TEST(BoxTools, ASingleChangeIsMirroredOnlyWhileTheMirrorIsOn)
{
    ToolState tools;
    const Scene scene;
    const auto placing = [&] {
        VoxmereEditing::ToolContext context(scene, { 3, 0, 0 });
        context.color = color(1);
        context.mirror = tools.boxes.mirror();
        return VoxmereEditing::ToolTable::run(VoxmereEditing::ToolTable::placement(), context, tools).step;
    };
    const std::vector<VoxmereScene::SceneChange> placement { { { 3, 0, 0 }, std::nullopt, color(1) } };
    EXPECT_EQ(placing(), placement);
    tools.boxes.cycleMirror({ 3, 0, 1 });
    tools.boxes.cycleMirror({ 3, 0, 1 });
    EXPECT_THAT(changedCells(placing()), testing::ElementsAre(Cell { 3, 0, 0 }, Cell { 3, 0, 2 }));
}

} // namespace
