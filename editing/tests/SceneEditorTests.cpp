#include <VoxmereEditing/SceneEditor.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using testing::ElementsAre;
using VoxmereEditing::SceneEditor;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Cube;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

constexpr Color red { 255, 0, 0 };
constexpr Color blue { 0, 0, 255 };
constexpr Color green { 0, 255, 0 };

// The cubes made by these helpers lie on the x axis, so a test can name a cell by one number.
Cube cube(int x, Color color = red) { return { { x, 0, 0 }, color }; }
SceneChange place(int x, Color color = red) { return { { x, 0, 0 }, std::nullopt, color }; }
// Neither colour is given: no colour after means removal, and the editor fills in the one before.
SceneChange remove(int x) { return { { x, 0, 0 }, std::nullopt, std::nullopt }; }

class Recorder : public VoxmereScene::SceneFollower {
public:
    void sceneDidTake(const Scene& scene, const std::vector<SceneChange>& applied, Taking taking) override
    {
        if (taking == Taking::step) {
            steps.push_back(applied);
            scenes.push_back(scene.cubes());
        }
    }
    void sceneWasReplaced(const Scene&) override { }
    std::vector<std::vector<SceneChange>> steps;
    std::vector<std::vector<Cube>> scenes;
};

Scene sceneOf(const std::vector<Cube>& cubes)
{
    Scene scene;
    for (const Cube& cube : cubes) {
        // Placing in list order fixes the order that the ElementsAre checks later compare.
        scene.place(cube);
    }
    return scene;
}

class SceneEditorTest : public testing::Test {
protected:
    void open(const std::vector<Cube>& cubes)
    {
        editor = std::make_unique<SceneEditor>(sceneOf(cubes));
        editor->followers = { recorder };
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::unique_ptr<SceneEditor> editor = std::make_unique<SceneEditor>();
};

TEST_F(SceneEditorTest, AStepTakesTheColoursBeforeFromTheSceneAndDropsWhatChangesNothing)
{
    open({ cube(1), cube(2, blue) });

    // The colours before given here are wrong or missing on purpose: the scene's are taken.
    EXPECT_TRUE(editor->apply({ place(3),
                                { { 1, 0, 0 }, blue, std::nullopt },
                                place(2, blue),
                                place(2, green),
                                remove(9),
                                place(4),
                                remove(4) }));

    // Seven changes shrink to five: cube 2 is already blue and cell 9 is empty. Each change is
    // judged against the scene as the ones before it left it, so placing and removing 4 both stay
    // although they cancel out.
    const std::vector<SceneChange> made = { place(3),
                                            { { 1, 0, 0 }, red, std::nullopt },
                                            { { 2, 0, 0 }, blue, green },
                                            place(4),
                                            { { 4, 0, 0 }, red, std::nullopt } };
    ASSERT_EQ(recorder->steps.size(), 1u);
    EXPECT_EQ(recorder->steps[0], made);
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(2, green), cube(3)));
    EXPECT_EQ(editor->nextUndo()->size(), 5u);

    // Cube 3 is already red, cell 7 is empty and cube 2 is already green, so nothing is left to
    // apply.
    EXPECT_FALSE(editor->apply({ place(3), remove(7), { { 2, 0, 0 }, std::nullopt, green } }));
    EXPECT_FALSE(editor->apply({}));
    EXPECT_EQ(recorder->steps.size(), 1u) << "a step that changes nothing is not told";

    EXPECT_TRUE(editor->undo());
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(1), cube(2, blue)));
    // The refused steps left no entry in the history, so one undo has already emptied it.
    EXPECT_FALSE(editor->undo());
    EXPECT_EQ(recorder->steps.size(), 2u);
}

TEST_F(SceneEditorTest, UndoingEveryStepGivesTheOpenedSceneBackInItsOrder)
{
    open({ cube(1), cube(2), cube(3), cube(4) });
    editor->apply({ remove(2) });
    editor->apply({ place(5, blue) });
    editor->apply({ { { 3, 0, 0 }, red, blue } });
    editor->apply({ remove(1), remove(4), place(2, green) });
    editor->apply({ remove(3) });
    // The order goes 1 2 3 4, then 1 3 4, then 1 3 4 5, then 3 5 2 and at last 5 2; a cube placed
    // again goes to the end.
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(5, blue), cube(2, green)));

    // undo() returns false once nothing is left, which ends the loop.
    while (editor->undo()) { }
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(1), cube(2), cube(3), cube(4)));
    while (editor->redo()) { }
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(5, blue), cube(2, green)));
    // The second round shows that the redone steps can still put removed cubes back in their old
    // places.
    while (editor->undo()) { }
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(1), cube(2), cube(3), cube(4)));
}

TEST_F(SceneEditorTest, ARepaintKeepsTheCubesPlaceBothWays)
{
    open({ cube(1), cube(2), cube(3) });
    // The missing colour before is read from the scene as red, which makes this a repaint and not
    // a placement.
    editor->apply({ { { 2, 0, 0 }, std::nullopt, blue } });
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(1), cube(2, blue), cube(3)));
    EXPECT_THAT(recorder->steps.back(), ElementsAre(SceneChange { { 2, 0, 0 }, red, blue }));

    editor->undo();
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(1), cube(2), cube(3)));
    // An undo is told as a step of its own, with the colours before and after exchanged.
    EXPECT_THAT(recorder->steps.back(), ElementsAre(SceneChange { { 2, 0, 0 }, blue, red }));
}

// A redo that places a cube again puts it at the end; a removal of it redone later must take it back to
// that place, not to the one it had the first time.
TEST_F(SceneEditorTest, AnUndoneRemovalOfACubeThatARedoPlacedAgainPutsItWhereItStood)
{
    open({});
    editor->apply({ place(1) });
    editor->apply({ place(2) });
    editor->apply({ remove(2) });
    // Three undos empty the scene, and the two redos after them place cubes 1 and 2 afresh.
    editor->undo();
    editor->undo();
    editor->undo();
    editor->redo();
    editor->redo();
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(1), cube(2)));
    // This redo removes cube 2 again, so the undo after it depends on the place noted now.
    editor->redo();
    editor->undo();
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(1), cube(2)));
}

TEST_F(SceneEditorTest, UndoAndRedoTellTheChangesAsTheyMakeThem)
{
    open({ cube(1) });
    EXPECT_FALSE(editor->undo());
    EXPECT_FALSE(editor->redo());
    EXPECT_EQ(editor->nextUndo(), std::nullopt);
    editor->apply({ place(2), remove(1) });

    // The changes are reversed last first: cube 1, removed last, comes back before cube 2 goes.
    const std::vector<SceneChange> undone = { { { 1, 0, 0 }, std::nullopt, red }, { { 2, 0, 0 }, red, std::nullopt } };
    // nextUndo() tells what the undo would do without doing it, so it must match the step told
    // afterwards.
    EXPECT_EQ(editor->nextUndo(), undone);
    EXPECT_TRUE(editor->undo());
    EXPECT_EQ(recorder->steps.back(), undone);
    const std::vector<SceneChange> redone = { place(2), { { 1, 0, 0 }, red, std::nullopt } };
    EXPECT_EQ(editor->nextRedo(), redone);
    EXPECT_TRUE(editor->redo());
    EXPECT_EQ(recorder->steps.back(), redone);
    EXPECT_FALSE(editor->redo());
    // The apply, the undo and the redo make three; the calls that returned false told nothing.
    EXPECT_EQ(recorder->steps.size(), 3u);
    EXPECT_EQ(recorder->scenes.back(), (std::vector<Cube> { cube(2) })) << "told once the scene holds the changes";
}

TEST_F(SceneEditorTest, LoadingChangesTheSceneWithoutAStep)
{
    open({ cube(1) });
    // The changes take effect in order as in apply(), but the delegate hears nothing and there is
    // nothing to undo.
    editor->load({ place(2), remove(1), place(3, blue) });

    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(2), cube(3, blue)));
    EXPECT_TRUE(recorder->steps.empty());
    EXPECT_FALSE(editor->undo());
}

TEST_F(SceneEditorTest, OneUndoTakesBackAStepOfAQuarterMillionChanges)
{
    // This cube lies outside the fill, so it makes the count 262144 + 1 and must be all that
    // remains after the undo.
    open({ cube(-1) });
    std::vector<SceneChange> fill;
    for (int x = 0; x < 262144; x++) {
        fill.push_back(place(x, blue));
    }
    EXPECT_TRUE(editor->apply(fill));
    EXPECT_EQ(editor->scene().size(), 262145u);
    EXPECT_TRUE(editor->undo());
    EXPECT_THAT(editor->scene().cubes(), ElementsAre(cube(-1)));
    // The undo is told as one step holding every change, not as a run of smaller ones.
    EXPECT_EQ(recorder->steps.back().size(), 262144u);
    EXPECT_TRUE(editor->redo());
    EXPECT_EQ(editor->scene().size(), 262145u);
}

} // namespace
