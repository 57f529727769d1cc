/*
 * Checks the state that the box commands share: a marked corner, a mirror and a copy. The box
 * always runs from the mark to the cursor passed with the call, so a test marks a corner first and
 * then gives the opposite one to the command. A command answers with a step to apply, or with an
 * empty step and a refusal text for the user. With the mirror on, the step also holds the changes
 * at the reflected cells. The scene itself is changed only by applyStep.
 */
#include <VoxmereEditing/BoxTools.h>

#include "StepTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using VoxmereEditing::Box;
using VoxmereEditing::BoxTools;
using VoxmereEditing::MirrorAxis;
using VoxmereEditingTesting::applyStep;
using VoxmereEditingTesting::changedCells;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::sceneOf;
using VoxmereEditingTesting::sortedCubes;
using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::Scene;

TEST(BoxTools, TheBoxRunsFromTheMarkedCornerToTheCursorUntilTheMarkIsDropped)
{
    BoxTools tools;
    EXPECT_FALSE(tools.box({ 1, 1, 1 }).has_value());
    // The result tells whether there was a mark to drop; with none set the call changes nothing.
    EXPECT_FALSE(tools.dropMark());
    EXPECT_EQ(tools.statusText({ 1, 1, 1 }), "");

    tools.markCorner({ 0, 0, 0 });
    EXPECT_EQ(tools.box({ 15, 0, 15 }), Box({ 0, 0, 0 }, { 15, 0, 15 }));
    EXPECT_EQ(tools.statusText({ 15, 0, 15 }), "box 16\u00d71\u00d716");
    // The cursor may lie on either side of the mark: x from -2 to 0 is 3 cells, y from 0 to 3 is
    // 4, z is 1.
    EXPECT_EQ(tools.statusText({ -2, 3, 0 }), "box 3\u00d74\u00d71");
    // A second mark replaces the first, so the box starts again at a single cell.
    tools.markCorner({ 5, 5, 5 });
    EXPECT_EQ(tools.box({ 5, 5, 5 }), Box({ 5, 5, 5 }, { 5, 5, 5 }));

    EXPECT_TRUE(tools.dropMark());
    EXPECT_FALSE(tools.box({ 1, 1, 1 }).has_value());
    EXPECT_FALSE(tools.dropMark());
}

TEST(BoxTools, EveryBoxCommandSaysWhyItDoesNothingWithoutABox)
{
    BoxTools tools;
    const Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) } });
    // The commands take different arguments; wrapped as functions without any, they can share one
    // check of the refusal.
    const struct {
        const char* name;
        std::function<BoxTools::Outcome()> command;
    } cases[] = {
        { "fill", [&] { return tools.fill(scene, {}, color(2)); } },
        { "hollow", [&] { return tools.hollow(scene, {}, color(2)); } },
        { "clear", [&] { return tools.clear(scene, {}); } },
        { "paint", [&] { return tools.paint(scene, {}, color(2)); } },
    };
    for (const auto& [name, command] : cases) {
        SCOPED_TRACE(name);
        const auto outcome = command();
        EXPECT_TRUE(outcome.step.empty());
        EXPECT_EQ(outcome.refusal, "No box marked: b marks a corner");
    }
    // copy changes no cell, so it returns its message directly instead of an outcome with a step.
    // paste needs no marked box but something copied, hence its own refusal.
    EXPECT_EQ(tools.copy(scene, {}), "No box marked: b marks a corner");
    const auto pasted = tools.paste(scene, {});
    EXPECT_TRUE(pasted.step.empty());
    EXPECT_EQ(pasted.refusal, "Nothing copied: c copies the marked box");
}

TEST(BoxTools, AFillMayPlaceNoMoreThanTheLimitAndAHollowBoxCountsItsSidesOnly)
{
    BoxTools tools;
    tools.markCorner({ 0, 0, 0 });
    const Scene scene;
    const auto tooBig = tools.fill(scene, { 127, 127, 128 }, color(1));
    EXPECT_TRUE(tooBig.step.empty());
    EXPECT_EQ(tooBig.refusal, "A box of 128\u00d7128\u00d7129 is too big to fill");
    // 128 * 128 * 128 = 2097152 cells is exactly the limit and still allowed; the box refused
    // above is one layer deeper.
    EXPECT_EQ(tools.fill(scene, { 127, 127, 127 }, color(1)).step.size(), BoxTools::mostPlacedCells);

    const auto hollow = tools.hollow(scene, { 499, 499, 499 }, color(1));
    EXPECT_EQ(hollow.refusal, "");
    // The whole box has 125000000 cells, far over the limit, but its sides have only 1494008 and
    // pass. At 600 each way the sides alone come to 2152808, which is over 2097152 and refused.
    EXPECT_EQ(hollow.step.size(), 500u * 500 * 500 - 498u * 498 * 498);
    EXPECT_EQ(tools.hollow(scene, { 599, 599, 599 }, color(1)).refusal,
              "A box of 600\u00d7600\u00d7600 is too big to hollow");
}

TEST(BoxTools, TheMirrorCyclesThroughXAndZAtTheCursorOfTheMomentItTurns)
{
    BoxTools tools;
    // The first turn takes the x of the cursor as its plane, the second the z, and the third
    // switches the mirror off. The plane is then fixed: the status below still says x=4 with the
    // cursor at x = 9.
    tools.cycleMirror({ 4, 1, 2 });
    ASSERT_TRUE(tools.mirror().has_value());
    EXPECT_EQ(tools.mirror()->axis(), MirrorAxis::x);
    EXPECT_EQ(tools.mirror()->plane(), 4);
    EXPECT_EQ(tools.statusText({ 9, 9, 9 }), "mirror x=4");
    tools.cycleMirror({ 7, 1, -3 });
    EXPECT_EQ(tools.mirror()->axis(), MirrorAxis::z);
    EXPECT_EQ(tools.mirror()->plane(), -3);
    tools.markCorner({ 0, 0, 0 });
    // With both a box and a mirror set, the status names the box first and joins the two with a
    // dot.
    EXPECT_EQ(tools.statusText({ 1, 1, 1 }), "box 2\u00d72\u00d72  \u00b7  mirror z=-3");
    tools.cycleMirror({ 0, 0, 0 });
    EXPECT_FALSE(tools.mirror().has_value());
}

// While the mirror is on each command also does the same to the reflected box, in the same step.
TEST(BoxTools, MirroredCommandsActOnTheReflectedBoxInTheSameStep)
{
    // Across x at x = 0; the box runs from x 2 to 3, its reflection from -3 to -2.
    const Scene start = sceneOf({ { { 2, 0, 0 }, color(1) },
                                  { { -3, 0, 0 }, color(1) },
                                  { { -2, 0, 1 }, color(5) },
                                  { { 9, 0, 0 }, color(1) } });
    // Each command gets a freshly prepared BoxTools from the loop, and all of them start from the
    // same scene, so no case depends on another. The cubes expected afterwards must be listed in
    // the order sortedCubes gives, by x, then y, then z.
    const struct {
        const char* name;
        std::function<BoxTools::Outcome(const BoxTools&)> command;
        std::vector<Cube> after;
    } cases[] = {
        { "fill",
          [&](const BoxTools& tools) {
              // The box and its reflection have four cells each. One of the four is taken in the
              // box and two in the reflection, so 3 + 2 cubes are placed and the three others keep
              // their colours.
              return tools.fill(start, { 3, 0, 1 }, color(2));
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
          [&](const BoxTools& tools) {
              return tools.clear(start, { 3, 0, 1 });
          },
          { { { 9, 0, 0 }, color(1) } } },
        { "paint",
          [&](const BoxTools& tools) {
              // Only the three cubes in the two boxes change colour; the free cells stay free and
              // the cube at x = 9 lies outside both.
              return tools.paint(start, { 3, 0, 1 }, color(2));
          },
          { { { -3, 0, 0 }, color(2) },
            { { -2, 0, 1 }, color(2) },
            { { 2, 0, 0 }, color(2) },
            { { 9, 0, 0 }, color(1) } } },
    };
    for (const auto& [name, command, after] : cases) {
        SCOPED_TRACE(name);
        BoxTools tools;
        // One turn from off gives a mirror across x, so only the 0 of this cursor matters.
        tools.cycleMirror({ 0, 5, 5 });
        tools.markCorner({ 2, 0, 0 });
        Scene scene = start;
        const auto outcome = command(tools);
        EXPECT_EQ(outcome.refusal, "");
        applyStep(scene, outcome.step);
        EXPECT_EQ(sortedCubes(scene), after);
    }
}

TEST(BoxTools, APasteWithTheMirrorOnPutsTheReflectedCopyAtTheReflectedPlace)
{
    BoxTools tools;
    Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) }, { { 1, 0, 0 }, color(2) } });
    tools.markCorner({ 0, 0, 0 });
    // The box has three cells, but the message counts the cubes found in it, here two.
    EXPECT_EQ(tools.copy(scene, { 2, 0, 0 }), "Copied 2 cubes of a box of 3\u00d71\u00d71");
    // The copy outlives the mark: the paste below works without a marked box.
    tools.dropMark();
    tools.cycleMirror({ 10, 0, 0 });
    // Standing on the plane, the copy's first cube reflects onto itself.
    const auto step = tools.paste(scene, { 10, 4, 0 }).step;
    // The copy lands at x = 10 and 11. Across x = 10 the second cube reflects to 2 * 10 - 11 = 9,
    // while the first stays where it is and must appear in the step only once.
    EXPECT_THAT(changedCells(step), testing::ElementsAre(Cell { 9, 4, 0 }, Cell { 10, 4, 0 }, Cell { 11, 4, 0 }));
    applyStep(scene, step);
    EXPECT_EQ(scene.cubeAt({ 9, 4, 0 })->color, color(2));
    EXPECT_EQ(scene.cubeAt({ 11, 4, 0 })->color, color(2));
    EXPECT_TRUE(tools.paste(scene, { 10, 4, 0 }).step.empty()) << "pasted again in the same place";
}

TEST(BoxTools, ASingleChangeIsMirroredOnlyWhileTheMirrorIsOn)
{
    BoxTools tools;
    const Scene scene;
    const std::vector<VoxmereScene::SceneChange> placement { { { 3, 0, 0 }, std::nullopt, color(1) } };
    // With the mirror off the changes come back as they were given.
    EXPECT_EQ(tools.withMirror(scene, placement), placement);
    tools.cycleMirror({ 3, 0, 1 });
    // The second turn moves the mirror from x = 3 to z = 1, where z = 0 reflects to 2 * 1 - 0 = 2.
    // Across x = 3 the cell would have reflected onto itself and given no second change.
    tools.cycleMirror({ 3, 0, 1 });
    EXPECT_THAT(changedCells(tools.withMirror(scene, placement)),
                testing::ElementsAre(Cell { 3, 0, 0 }, Cell { 3, 0, 2 }));
}

} // namespace
