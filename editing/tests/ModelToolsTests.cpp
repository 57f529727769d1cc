#include <VoxmereEditing/SceneEditor.h>
#include <VoxmereEditing/ToolTable.h>

#include "StepTesting.h"
#include "ToolTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VoxmereEditing::SceneEditor;
using VoxmereEditing::ToolOutcome;
using VoxmereEditing::ToolState;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::runKey;
using VoxmereScene::Cell;
using VoxmereScene::Model;
using VoxmereScene::ModelId;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

// The key run as the editor runs it, its step of cubes or of models made.
ToolOutcome press(SceneEditor& editor, ToolState& state, const std::string& key, const Cell& cursor = {})
{
    auto outcome = runKey(state, editor.scene(), cursor, key, color(3));
    if (outcome.refusal.empty()) {
        editor.apply(outcome.step);
        editor.applyModels(outcome.modelStep);
    }
    return outcome;
}

std::vector<std::string> namesOf(const Scene& scene)
{
    std::vector<std::string> names;
    for (const auto& model : scene.models()) {
        names.push_back(model.name + (model.shown ? "" : " hidden"));
    }
    return names;
}

// N adds after the current model and makes it current, [ and ] go round, I hides; each addition and hiding is a
// step that undo takes back and redo makes again with the same model, and choosing one is no step.
TEST(ModelTools, NAddsAfterTheCurrentModelBracketsGoRoundIHidesAndUndoTakesModelStepsBack)
{
    SceneEditor editor;
    ToolState state;
    const struct {
        const char* key;
        std::string line;
        std::vector<std::string> names;
    } presses[] = {
        { "n", "New: model 2/2 model 2", { "", "model 2" } },
        { "[", "Current: model 1/2", { "", "model 2" } },
        { "n", "New: model 2/3 model 3", { "", "model 3", "model 2" } },
        { "]", "Current: model 3/3 model 2", { "", "model 3", "model 2" } },
        { "]", "Current: model 1/3", { "", "model 3", "model 2" } },
        { "[", "Current: model 3/3 model 2", { "", "model 3", "model 2" } },
        { "i", "Hidden: model 3/3 model 2", { "", "model 3", "model 2 hidden" } },
    };
    for (const auto& step : presses) {
        SCOPED_TRACE(step.key);
        EXPECT_EQ(press(editor, state, step.key).line, step.line);
        EXPECT_EQ(namesOf(editor.scene()), step.names);
    }
    const ModelId hidden = state.model;
    EXPECT_EQ(editor.scene().models().back().id, hidden);

    const std::vector<std::vector<std::string>> undone = { { "", "model 3", "model 2" }, { "", "model 2" }, { "" } };
    for (const auto& names : undone) {
        ASSERT_TRUE(editor.undo());
        EXPECT_EQ(namesOf(editor.scene()), names);
    }
    EXPECT_FALSE(editor.undo()) << "choosing a model is no step";
    ASSERT_TRUE(editor.redo());
    ASSERT_TRUE(editor.redo());
    ASSERT_TRUE(editor.redo());
    EXPECT_EQ(namesOf(editor.scene()), presses[6].names);
    EXPECT_EQ(editor.scene().models().back().id, hidden) << "redone, the model has its number again";
}

// Placing, filling and pasting go into the current model; removing, painting and clearing change its cubes only.
TEST(ModelTools, EditsGoIntoTheCurrentModelAndLeaveAnotherModelsCubes)
{
    Scene scene;
    const ModelId second = scene.addModel({});
    scene.place({ { 0, 0, 0 }, color(1) });
    scene.take({ { 1, 0, 0 }, std::nullopt, color(2), second });
    const std::string another = "Not changed: the cube is another model's; [ and ] choose the current model";
    const struct {
        const char* name;
        // None for the placement of the use key and the button.
        const char* key;
        Cell cursor;
        std::optional<Cell> corner;
        std::vector<SceneChange> step;
        std::string line;
    } cases[] = {
        { "placement", nullptr, { 5, 0, 0 }, {}, { { { 5, 0, 0 }, std::nullopt, color(3), second } }, "" },
        { "removal at the cursor", nullptr, { 1, 0, 0 }, {}, { { { 1, 0, 0 }, color(2), std::nullopt, second } }, "" },
        { "removal of another's at the cursor", nullptr, { 0, 0, 0 }, {}, {}, another },
        { "remove", "x", { 1, 0, 0 }, {}, { { { 1, 0, 0 }, color(2), std::nullopt, second } }, "" },
        { "remove another's", "x", { 0, 0, 0 }, {}, {}, another },
        { "paint", "r", { 1, 0, 0 }, {}, { { { 1, 0, 0 }, color(2), color(3), second } }, "" },
        { "paint another's", "r", { 0, 0, 0 }, {}, {}, another },
        { "clear a box",
          "x",
          { 2, 0, 0 },
          Cell {},
          { { { 1, 0, 0 }, color(2), std::nullopt, second } },
          "Clear: 1 change" },
        { "fill a box",
          "f",
          { 2, 0, 0 },
          Cell {},
          { { { 2, 0, 0 }, std::nullopt, color(3), second } },
          "Fill: 1 change" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ToolState state;
        state.model = second;
        if (test.corner) {
            state.boxes.markCorner(*test.corner);
        }
        VoxmereEditing::ToolContext context(scene, test.cursor);
        context.model = state.model;
        context.color = color(3);
        context.actedOn = test.cursor;
        context.box = state.boxes.box(test.cursor);
        context.key = test.key ? test.key : "";
        const auto& row
            = test.key ? *VoxmereEditing::ToolTable::forKey(test.key) : VoxmereEditing::ToolTable::placement();
        const auto outcome = VoxmereEditing::ToolTable::run(row, context, state);
        EXPECT_EQ(outcome.step, test.step);
        EXPECT_EQ(outcome.line, test.line);
    }

    ToolState copying;
    copying.model = second;
    copying.boxes.markCorner({ 0, 0, 0 });
    EXPECT_EQ(runKey(copying, scene, { 1, 0, 0 }, "c").line, "Copied 1 cube of a box of 2\u00d71\u00d71");
    copying.boxes.dropMark();
    EXPECT_EQ(runKey(copying, scene, { 0, 4, 0 }, "v").step,
              (std::vector<SceneChange> { { { 1, 4, 0 }, std::nullopt, color(2), second } }));
}

// A hidden current model takes no edit, and says how to show it; the model keys still work.
TEST(ModelTools, AnEditOfAHiddenCurrentModelIsRefusedWithTheKeyThatShowsIt)
{
    SceneEditor editor;
    ToolState state;
    press(editor, state, "n");
    press(editor, state, "i");
    for (const char* key : { "f", "h", "x", "r" }) {
        state.boxes.markCorner({ 0, 0, 0 });
        const auto outcome = press(editor, state, key, { 1, 0, 0 });
        EXPECT_EQ(outcome.refusal, "Not changed: the current model is hidden (model 2/2 model 2); I shows it") << key;
        EXPECT_TRUE(outcome.step.empty()) << key;
    }
    EXPECT_TRUE(editor.scene().empty());
    EXPECT_EQ(press(editor, state, "i").line, "Shown: model 2/2 model 2");
    press(editor, state, "f", { 1, 0, 0 });
    EXPECT_EQ(editor.scene().modelOf({ 1, 0, 0 }), state.model);
}

} // namespace
