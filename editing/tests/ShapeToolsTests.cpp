#include <VoxmereEditing/BoxTools.h>
#include <VoxmereEditing/ShapeEdits.h>
#include <VoxmereEditing/ToolTable.h>

#include "StepTesting.h"
#include "ToolTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VoxmereEditing::ToolState;
using VoxmereEditing::ToolTable;
using VoxmereEditingTesting::applyStep;
using VoxmereEditingTesting::changedCells;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::runKey;
using VoxmereEditingTesting::sceneOf;
using VoxmereScene::Cell;
using VoxmereScene::Scene;

VoxmereEditing::ToolOutcome place(ToolState& tools, const Scene& scene, const Cell& cursor,
                                  VoxmereScene::Color color = {})
{
    VoxmereEditing::ToolContext context(scene, cursor);
    context.color = color;
    return ToolTable::run(ToolTable::placement(), context, tools);
}

// Shift with o, y, r, h and m is a command of its own; with the other box keys it still means the key alone.
TEST(ShapeTools, ShiftedShapeKeysHaveRowsOfTheirOwnAndTheOthersFallBack)
{
    for (const char* own : { "o", "y", "r", "h", "m" }) {
        const std::string key = own;
        ASSERT_NE(ToolTable::forKey(key), nullptr) << key;
        EXPECT_NE(ToolTable::forKey("Shift+" + key), nullptr) << key;
        EXPECT_NE(ToolTable::forKey("Shift+" + key), ToolTable::forKey(key)) << key;
    }
    for (const char* same : { "f", "l", "x", "-", "=" }) {
        const std::string key = same;
        ASSERT_NE(ToolTable::forKey(key), nullptr) << key;
        EXPECT_EQ(ToolTable::forKey("Shift+" + key), ToolTable::forKey(key)) << key;
    }
}

TEST(ShapeTools, ShapeKeysWithoutABoxSayHowToMarkOne)
{
    for (const char* key : { "o", "Shift+o", "y", "Shift+y", "l", "Shift+h" }) {
        ToolState tools;
        const auto outcome = runKey(tools, Scene {}, { 0, 0, 0 }, key, color(1));
        EXPECT_EQ(outcome.refusal, VoxmereEditing::BoxTools::noBox) << key;
        EXPECT_TRUE(outcome.step.empty()) << key;
    }
}

TEST(ShapeTools, TheLineRunsFromTheMarkedCornerWhicheverCornerItIs)
{
    const struct {
        Cell marked;
        Cell cursor;
    } cases[] = {
        { { 0, 0, 0 }, { 9, 9, 9 } },
        { { 9, 0, 0 }, { 0, 9, 9 } },
        { { 0, 9, 9 }, { 9, 0, 0 } },
        { { 3, 0, -5 }, { -1, 2, 5 } },
    };
    for (const auto& [marked, cursor] : cases) {
        ToolState tools;
        tools.boxes.markCorner(marked);
        const auto outcome = runKey(tools, Scene {}, cursor, "l", color(1));
        auto expected = VoxmereEditing::lineCells(marked, cursor);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(changedCells(outcome.step), expected);
        EXPECT_EQ(outcome.line, "Line: " + std::to_string(expected.size()) + " changes");
    }
}

TEST(ShapeTools, TheBrushActsOnItsCubeOfCellsAndStaysWithinOneToNine)
{
    ToolState tools;
    const Scene empty;
    EXPECT_EQ(runKey(tools, empty, {}, "-").line, "Brush 1\u00d71\u00d71, the smallest");
    EXPECT_EQ(tools.brushSize, 1);
    for (int size = 2; size <= 9; size++) {
        EXPECT_EQ(runKey(tools, empty, {}, "=").line,
                  "Brush " + std::to_string(size) + "\u00d7" + std::to_string(size) + "\u00d7" + std::to_string(size));
    }
    EXPECT_EQ(runKey(tools, empty, {}, "=").line, "Brush 9\u00d79\u00d79, the largest");
    EXPECT_EQ(tools.brushSize, 9);
    for (int size = 8; size >= 2; size--) {
        runKey(tools, empty, {}, "-");
    }
    ASSERT_EQ(tools.brushSize, 2);

    // Placing over a free cursor cell fills the brush's free cells; over a taken one it takes the brush's cubes away.
    Scene scene = sceneOf({ { { 6, 6, 6 }, color(7) } });
    const auto placed = place(tools, scene, { 5, 5, 5 }, color(1));
    EXPECT_EQ(changedCells(placed.step).size(), 7u);
    EXPECT_EQ(changedCells(placed.step).back(), (Cell { 6, 6, 5 }));
    applyStep(scene, placed.step);
    EXPECT_EQ(runKey(tools, scene, { 6, 6, 6 }, "r", color(2)).step.size(), 1u);
    EXPECT_EQ(runKey(tools, scene, { 5, 5, 5 }, "r", color(2)).step.size(), 8u);
    const auto removed = place(tools, scene, { 5, 5, 5 });
    EXPECT_EQ(removed.step.size(), 8u);
    applyStep(scene, removed.step);
    EXPECT_TRUE(scene.empty());
    EXPECT_EQ(runKey(tools, scene, { 5, 5, 5 }, "x").line, "Nothing to remove");
}

TEST(ShapeTools, ReplacingTakesTheColourActedOnInTheBoxOrTheModel)
{
    // Red at x 0 to 3, blue at 4, red again at 9.
    const Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) },
                                  { { 1, 0, 0 }, color(1) },
                                  { { 2, 0, 0 }, color(1) },
                                  { { 3, 0, 0 }, color(1) },
                                  { { 4, 0, 0 }, color(2) },
                                  { { 9, 0, 0 }, color(1) } });
    ToolState tools;
    const auto everywhere = runKey(tools, scene, { 9, 0, 0 }, "Shift+r", color(3));
    EXPECT_EQ(everywhere.line, "Replace: 5 changes");
    for (const auto& change : everywhere.step) {
        EXPECT_EQ(change.before, color(1));
        EXPECT_EQ(change.after, color(3));
    }
    tools.boxes.markCorner({ 1, 0, 0 });
    EXPECT_THAT(changedCells(runKey(tools, scene, { 4, 0, 0 }, "Shift+r", color(3)).step),
                testing::ElementsAre(Cell { 4, 0, 0 }));
    EXPECT_THAT(changedCells(runKey(tools, scene, { 2, 0, 0 }, "Shift+r", color(3)).step),
                testing::ElementsAre(Cell { 1, 0, 0 }, Cell { 2, 0, 0 }));
    EXPECT_EQ(runKey(tools, scene, { 2, 5, 0 }, "Shift+r", color(3)).line, "Nothing to replace: no cube there");
}

// A house 10 cells wide, mirrored across the edge between its 5th and 6th cells, is whole from one half.
TEST(ShapeTools, AMirrorOnACellsEdgeMirrorsAFigureOfEvenWidth)
{
    ToolState tools;
    EXPECT_EQ(runKey(tools, Scene {}, { 4, 0, 7 }, "Shift+m").line, "Mirror across x between cells 4,0,7 and 5,0,7");
    EXPECT_EQ(tools.boxes.statusText({ 0, 0, 0 }), "mirror x=4|5");
    tools.boxes.markCorner({ 0, 0, 0 });
    Scene scene;
    const auto walls = runKey(tools, scene, { 4, 2, 3 }, "Shift+h", color(1));
    applyStep(scene, walls.step);
    EXPECT_EQ(scene.size(), 2u * 3 * (5 * 4 - 3 * 2));
    for (int x = 0; x < 10; x++) {
        EXPECT_TRUE(scene.contains({ x, 1, 0 })) << x;
    }
    EXPECT_FALSE(scene.contains({ 10, 1, 0 }));
    EXPECT_TRUE(scene.contains({ 9, 2, 3 }));
    EXPECT_TRUE(scene.contains({ 5, 1, 1 }));
    EXPECT_FALSE(scene.contains({ 6, 1, 1 }));

    EXPECT_EQ(runKey(tools, scene, {}, "Shift+m").line, "Mirror across z between cells 0,0,0 and 0,0,1");
    EXPECT_EQ(runKey(tools, scene, { 0, 0, 3 }, "m").line, "Mirror off");
    EXPECT_EQ(runKey(tools, scene, { 0, 0, 3 }, "m").line, "Mirror across x through cell 0,0,3");
    EXPECT_EQ(tools.boxes.statusText({ 0, 0, 3 }), "box 1\u00d71\u00d74  \u00b7  mirror x=0");
}

// Each shape's cells, and with the mirror across x through cell -1 the same again on the other side.
TEST(ShapeTools, EveryShapeIsMirroredInTheSameStepAndGoesIntoTheCurrentModel)
{
    Scene scene;
    const auto other = scene.addModel({ .id = 0, .name = "other", .shown = true, .translation = {} });
    for (const char* key : { "o", "Shift+o", "y", "Shift+y", "l", "Shift+h" }) {
        ToolState tools;
        tools.boxes.markCorner({ 1, 0, 0 });
        const auto run = [&](bool mirrored) {
            VoxmereEditing::ToolContext context(scene, { 5, 4, 3 });
            context.color = color(1);
            context.model = other;
            context.box = tools.boxes.box(context.cursor);
            context.mirror = mirrored
                                 ? std::optional(VoxmereEditing::Mirror(VoxmereEditing::MirrorAxis::x, { -1, 0, 0 }))
                                 : std::nullopt;
            context.key = key;
            return ToolTable::run(*ToolTable::forKey(key), context, tools).step;
        };
        const auto alone = changedCells(run(false));
        const auto step = run(true);
        auto expected = alone;
        for (const Cell& cell : alone) {
            expected.push_back({ -2 - cell.x, cell.y, cell.z });
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_FALSE(alone.empty()) << key;
        EXPECT_EQ(changedCells(step), expected) << key;
        for (const auto& change : step) {
            EXPECT_EQ(change.model, other) << key;
        }
    }
}

} // namespace
