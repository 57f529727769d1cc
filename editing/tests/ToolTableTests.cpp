#include <VoxmereEditing/ToolTable.h>

#include "StepTesting.h"
#include "ToolTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VoxmereEditing::BoxTools;
using VoxmereEditing::ToolState;
using VoxmereEditing::ToolTable;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::runKey;
using VoxmereEditingTesting::sceneOf;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

TEST(ToolTable, AKeyFindsItsRowAndAShiftedKeyWithoutARowOfItsOwnFindsTheKeyAlone)
{
    ASSERT_NE(ToolTable::forKey("f"), nullptr);
    EXPECT_EQ(ToolTable::forKey("Shift+f"), ToolTable::forKey("f"));
    EXPECT_EQ(ToolTable::forKey("Ctrl+Shift+z"), ToolTable::forKey("Ctrl+y"));
    EXPECT_NE(ToolTable::forKey("Ctrl+z"), ToolTable::forKey("Ctrl+y"));
    for (const char* unread : { "z", "Ctrl+x", "Shift+z", "F5", "" }) {
        EXPECT_EQ(ToolTable::forKey(unread), nullptr) << unread;
    }
    for (const auto& row : ToolTable::rows()) {
        EXPECT_TRUE(row.action || row.keys.empty()) << row.helpKeys << ": a key with nothing to do";
    }
}

// The mirror image is placed too, so it counts toward what a fill may place.
TEST(ToolTable, AFillAndItsMirrorImagePlaceNoMoreThanTheCapTogether)
{
    ToolState tools;
    const Scene scene;
    tools.boxes.markCorner({ 0, 0, 0 });
    tools.boxes.cycleMirror({ -1, 0, 0 });
    // 128 by 128 by 65 cells: within the cap alone, beyond it with its image across x = -1.
    const auto outcome = runKey(tools, scene, { 127, 127, 64 }, "f", color(1));
    EXPECT_TRUE(outcome.step.empty());
    EXPECT_EQ(outcome.refusal, "A box of 128\u00d7128\u00d765 is too big to fill with the mirror on");
    EXPECT_GT(2u * 128 * 128 * 65, BoxTools::mostPlacedCells);
}

// Every cube a step places or repaints goes through the kept-colour rule, once for the whole step, before the
// step is counted and drawn.
TEST(ToolTable, EveryEditsColoursAreKeptAsOneStepBeforeItIsCounted)
{
    ToolState tools;
    Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) }, { { 1, 0, 0 }, color(2) }, { { 2, 0, 0 }, color(9) } });
    std::vector<std::size_t> stepSizes;
    // Keeps color(2) as color(9), as a full palette keeps a colour it has no room for.
    const auto keeping = [&](std::vector<SceneChange> step) {
        stepSizes.push_back(step.size());
        for (auto& change : step) {
            if (change.after == color(2)) {
                change.after = color(9);
            }
        }
        return step;
    };
    tools.boxes.markCorner({ 0, 0, 0 });
    EXPECT_EQ(runKey(tools, scene, { 2, 0, 0 }, "c").line, "Copied 3 cubes of a box of 3\u00d71\u00d71");
    tools.boxes.dropMark();

    const auto pasted = runKey(tools, scene, { 0, 5, 0 }, "v", {}, keeping);
    EXPECT_THAT(pasted.step, testing::ElementsAre(SceneChange { { 0, 5, 0 }, std::nullopt, color(1) },
                                                  SceneChange { { 1, 5, 0 }, std::nullopt, color(9) },
                                                  SceneChange { { 2, 5, 0 }, std::nullopt, color(9) }));
    EXPECT_EQ(pasted.line, "Paste: 3 changes");

    // One cell along: the cube the copy's second would repaint is kept as it stands, which changes nothing, and
    // the line does not count it.
    const auto over = runKey(tools, scene, { 1, 0, 0 }, "v", {}, keeping);
    EXPECT_THAT(over.step, testing::ElementsAre(SceneChange { { 1, 0, 0 }, color(2), color(1) },
                                                SceneChange { { 3, 0, 0 }, std::nullopt, color(9) }));
    EXPECT_EQ(over.line, "Paste: 2 changes");

    tools.boxes.markCorner({ 0, 1, 0 });
    const auto filled = runKey(tools, scene, { 1, 1, 0 }, "f", color(2), keeping);
    EXPECT_THAT(filled.step, testing::ElementsAre(SceneChange { { 0, 1, 0 }, std::nullopt, color(9) },
                                                  SceneChange { { 1, 1, 0 }, std::nullopt, color(9) }));
    EXPECT_THAT(stepSizes, testing::ElementsAre(3u, 3u, 2u)) << "one call a step";
}

// With the mirror on, the placement, the removal and the paint are done again in the reflected cell as far as
// that cell allows: a placement where it is free, a removal or repaint where a cube is; never beyond the limit.
TEST(ToolTable, EachCellToolIsDoneAgainInTheReflectedCellAsFarAsThatCellAllows)
{
    const int limit = static_cast<int>(VoxmereScene::cellLimit);
    const struct {
        const char* name;
        // None for the placement of the use key and the button.
        const char* key;
        Cell cursor;
        Color color;
        std::vector<SceneChange> step;
    } cases[] = {
        { "placement in a free cell",
          nullptr,
          { 2, 0, 0 },
          color(1),
          { { { 2, 0, 0 }, std::nullopt, color(1) }, { { -2, 0, 0 }, std::nullopt, color(1) } } },
        { "placement facing a cube", nullptr, { 3, 0, 0 }, color(1), { { { 3, 0, 0 }, std::nullopt, color(1) } } },
        { "placement on the plane", nullptr, { 0, 0, 0 }, color(1), { { { 0, 0, 0 }, std::nullopt, color(1) } } },
        { "removal facing a cube",
          "x",
          { 2, 0, 5 },
          color(1),
          { { { 2, 0, 5 }, color(1), std::nullopt }, { { -2, 0, 5 }, color(7), std::nullopt } } },
        { "removal at the cursor's cube facing a cube",
          nullptr,
          { 2, 0, 5 },
          color(1),
          { { { 2, 0, 5 }, color(1), std::nullopt }, { { -2, 0, 5 }, color(7), std::nullopt } } },
        { "removal facing a free cell", "x", { 2, 0, 6 }, color(1), { { { 2, 0, 6 }, color(1), std::nullopt } } },
        { "removal of nothing facing a cube", "x", { 3, 0, 0 }, color(1), {} },
        { "repaint facing a cube",
          "r",
          { 2, 0, 5 },
          color(2),
          { { { 2, 0, 5 }, color(1), color(2) }, { { -2, 0, 5 }, color(7), color(2) } } },
        { "repaint facing a cube of that colour", "r", { 2, 0, 5 }, color(7), { { { 2, 0, 5 }, color(1), color(7) } } },
        { "repaint facing a free cell", "r", { 2, 0, 6 }, color(2), { { { 2, 0, 6 }, color(1), color(2) } } },
    };
    const Scene scene = sceneOf({ { { -3, 0, 0 }, color(7) },
                                  { { -2, 0, 5 }, color(7) },
                                  { { 2, 0, 5 }, color(1) },
                                  { { 2, 0, 6 }, color(1) } });
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ToolState tools;
        tools.boxes.cycleMirror({ 0, 0, 0 });
        VoxmereEditing::ToolContext context(scene, test.cursor);
        context.color = test.color;
        context.mirror = tools.boxes.mirror();
        context.key = test.key ? test.key : "";
        const auto& row = test.key ? *ToolTable::forKey(test.key) : ToolTable::placement();
        EXPECT_EQ(ToolTable::run(row, context, tools).step, test.step);
    }

    ToolState tools;
    tools.boxes.cycleMirror({ limit, 0, 0 });
    const Scene empty;
    VoxmereEditing::ToolContext nearTheLimit(empty, { limit - 1, 0, 0 });
    nearTheLimit.mirror = tools.boxes.mirror();
    EXPECT_EQ(ToolTable::run(ToolTable::placement(), nearTheLimit, tools).step,
              (std::vector<SceneChange> { { { limit - 1, 0, 0 }, std::nullopt, Color {} } }))
        << "the reflection beyond the limit is left out";
}

} // namespace
