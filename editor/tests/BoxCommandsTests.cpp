#include "EditorHarness.h"

#include <Voxmere/BoxViewAids.h>
#include <Voxmere/EditorController.h>
#include <Voxmere/EditorControllerDelegate.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/ViewAids.h>
#include <VoxmereTesting/CoutCapture.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using VoxmereTesting::InputFrame;

struct CountingDelegate : Voxmere::EditorControllerDelegate {
    void editorControllerDidLoadScene(std::shared_ptr<Voxmere::EditorController>, bool) override { }
    void sceneDidTake(const VoxmereScene::Scene&, const std::vector<VoxmereScene::SceneChange>&, Taking taking) override
    {
        changes += taking == Taking::step ? 1 : 0;
    }

    int changes = 0;
};

// The camera looks along +x after its first step, so the cursor stands six cells ahead of it: moving the
// camera to (x - 6, y, z) puts the cursor in cell (x, y, z).
class BoxCommandsTest : public testing::Test {
protected:
    BoxCommandsTest()
    {
        // The settings are filled before the first step. That step also has to come before
        // frameAt, which reads the editor's camera and counts on the direction it looks in.
        harness.settings.delegate = delegate;
        harness.step();
    }

    void frameAt(int x, int y, int z, InputFrame input = {})
    {
        auto camera = DrovikUtils::getObjectPosition(harness.editor->camera);
        // For cell 21,0,15 the camera goes to 15,0,15.
        camera->x = static_cast<float>(x - 6);
        camera->y = static_cast<float>(y);
        camera->z = static_cast<float>(z);
        harness.step(std::move(input));
    }

    // The lines written since the last call that say what an action did, and the scene lines, shortened.
    std::vector<std::string> lines()
    {
        std::vector<std::string> kept;
        std::istringstream text(output.take());
        for (std::string line; std::getline(text, line);) {
            const bool about = line.starts_with("Box") || line.starts_with("Fill") || line.starts_with("Clear")
                               || line.starts_with("Paint") || line.starts_with("Hollow") || line.starts_with("Copied")
                               || line.starts_with("Paste") || line.starts_with("Mirror") || line.starts_with("No ")
                               || line.starts_with("Nothing") || line.starts_with("Undo") || line.starts_with("Lifted")
                               || line.starts_with("Move") || line.starts_with("Put") || line.starts_with("Pull");
            if (about) {
                kept.push_back(line);
            } else if (line.starts_with("serializedString:")) {
                kept.push_back("scene line");
            }
        }
        return kept;
    }

    std::size_t cubes() const { return harness.editor->sceneEditor->scene().size(); }

    // Members are built in this order and destroyed in reverse, so the capture is there for the
    // whole life of the harness.
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
    std::shared_ptr<CountingDelegate> delegate = std::make_shared<CountingDelegate>();
};

TEST_F(BoxCommandsTest, AFloorIsOneStepPrintedAndSavedOnceAndOneUndoTakesItBack)
{
    frameAt(6, 0, 0, { .shortcuts = { "b" } });
    frameAt(21, 0, 15);
    ASSERT_NE(harness.editor->viewAids->statusLine, nullptr);
    EXPECT_TRUE(harness.editor->viewAids->statusLine->shownText.starts_with(
        "Cell 21,0,15  \u00b7  box 16\u00d71\u00d716  \u00b7  0 cubes"))
        << harness.editor->viewAids->statusLine->shownText;
    harness.renderer->calls.clear();
    frameAt(21, 0, 15, { .shortcuts = { "f" } });
    EXPECT_EQ(cubes(), 256u);
    EXPECT_EQ(harness.renderer->drawnCubes().size(), 256u);
    EXPECT_EQ(delegate->changes, 1);
    // The floor is drawn in the frame of the key.
    const auto& calls = harness.renderer->calls;
    const auto render = std::find(calls.begin(), calls.end(), "render");
    int facesShown = 0;
    for (auto call = calls.begin(); call != render; call++) {
        // "faces <chunk>: <count>".
        if (call->starts_with("faces ")) {
            facesShown += std::stoi(call->substr(call->find(": ") + 2));
        }
    }
    // The floor's top and bottom and the sides round it.
    EXPECT_EQ(facesShown, 2 * 256 + 4 * 16);
    EXPECT_EQ(harness.renderer->drawnCubes().begin()->first, (std::array<int, 3> { 6, 0, 0 }));
    EXPECT_EQ(harness.renderer->drawnCubes().rbegin()->first, (std::array<int, 3> { 21, 0, 15 }));

    frameAt(21, 0, 15, { .shortcuts = { "f", "Ctrl+z" } });
    EXPECT_EQ(cubes(), 0u);
    EXPECT_EQ(delegate->changes, 2);
    EXPECT_THAT(lines(), testing::ElementsAre("Box corner at 6,0,0", "Fill: 256 changes", "scene line",
                                              "Fill: 0 changes", "Undo 256 changes", "scene line"));
}

TEST_F(BoxCommandsTest, XAndRActOnTheBoxOnlyWhileOneIsMarked)
{
    frameAt(6, 0, 0, { .use = true });
    frameAt(6, 0, 0);
    frameAt(6, 0, 0, { .shortcuts = { "x", "r" } });
    EXPECT_EQ(cubes(), 0u) << "x without a box removes the cube at the cursor";

    frameAt(5, 0, 0, { .shortcuts = { "b" } });
    frameAt(7, 1, 1, { .shortcuts = { "f" } });
    frameAt(7, 1, 1, { .shortcuts = { "r" } });
    EXPECT_EQ(cubes(), 12u);
    frameAt(7, 1, 1, { .shortcuts = { "x" } });
    EXPECT_EQ(cubes(), 0u);
    EXPECT_THAT(lines(), testing::ElementsAre("scene line", "scene line", "Nothing to paint", "Box corner at 5,0,0",
                                              "Fill: 12 changes", "scene line", "Paint: 0 changes", "Clear: 12 changes",
                                              "scene line"));
}

TEST_F(BoxCommandsTest, CopyPasteAndTheMirrorEachActOnce)
{
    frameAt(6, 0, 0, { .shortcuts = { "b" } });
    frameAt(7, 0, 1, { .shortcuts = { "h" } });
    frameAt(7, 0, 1, { .shortcuts = { "c" } });
    frameAt(10, 0, 0, { .shortcuts = { "m" } });
    frameAt(12, 0, 0, { .shortcuts = { "v" } });
    // Pasted at x 12 and 13, mirrored across x = 10 to 8 and 7, where the copied cubes stand already.
    EXPECT_EQ(cubes(), 10u);
    frameAt(20, 0, 0, { .use = true });
    frameAt(20, 0, 0);
    EXPECT_TRUE(harness.editor->sceneEditor->scene().contains({ 0, 0, 0 })) << "the placement's reflection";
    EXPECT_EQ(cubes(), 12u);
    frameAt(20, 0, 0, { .shortcuts = { "m", "m" } });
    EXPECT_FALSE(harness.editor->tools.boxes.mirror().has_value());
    EXPECT_THAT(lines(), testing::ElementsAre("Box corner at 6,0,0", "Hollow: 4 changes", "scene line",
                                              "Copied 4 cubes of a box of 2\u00d71\u00d72",
                                              "Mirror across x through cell 10,0,0", "Paste: 6 changes", "scene line",
                                              "scene line", "Mirror across z through cell 20,0,0", "Mirror off"));
}

// The aimed removal and paint of x and r without a box are single changes, mirrored like a placement.
TEST_F(BoxCommandsTest, RemovingAndPaintingOneCubeAreMirroredToo)
{
    harness.editor->sceneEditor->load({ { { 6, 0, 2 }, std::nullopt, VoxmereScene::Color { 1, 2, 3 } },
                                        { { 6, 0, -2 }, std::nullopt, VoxmereScene::Color { 1, 2, 3 } },
                                        { { 6, 0, 3 }, std::nullopt, VoxmereScene::Color { 1, 2, 3 } },
                                        { { 6, 0, -3 }, std::nullopt, VoxmereScene::Color { 1, 2, 3 } } });
    frameAt(6, 0, 0, { .shortcuts = { "m", "m" } });
    frameAt(6, 0, 2, { .shortcuts = { "r" } });
    const auto& scene = harness.editor->sceneEditor->scene();
    EXPECT_EQ(scene.cubeAt({ 6, 0, -2 })->color, harness.editor->cursorColor());
    frameAt(6, 0, 3, { .shortcuts = { "x" } });
    EXPECT_FALSE(scene.contains({ 6, 0, -3 }));
    EXPECT_EQ(cubes(), 2u);
}

TEST_F(BoxCommandsTest, EscapeDropsAMarkedBoxAndQuitsWhenNoneIsMarked)
{
    frameAt(6, 0, 0, { .shortcuts = { "b" } });
    ASSERT_NE(harness.editor->boxViewAids->boxOutline, nullptr);
    EXPECT_TRUE(harness.editor->boxViewAids->boxOutline->inScene);
    frameAt(6, 0, 0, { .exit = true });
    EXPECT_FALSE(harness.editor->tools.boxes.box({}).has_value());
    EXPECT_FALSE(harness.editor->boxViewAids->boxOutline->inScene);
    EXPECT_THAT(lines(), testing::ElementsAre("Box corner at 6,0,0", "Box dropped"));
    EXPECT_EXIT(frameAt(6, 0, 0, { .exit = true }), testing::ExitedWithCode(10), "");
}

// The lifted cubes are drawn where they would land and not where they stand, until they are put back or down.
TEST_F(BoxCommandsTest, LiftedCubesFollowTheCursorAndEscapeOnlyPutsThemBack)
{
    frameAt(6, 0, 0, { .shortcuts = { "b" } });
    frameAt(7, 1, 1, { .shortcuts = { "f" } });
    frameAt(7, 1, 1, { .shortcuts = { "j" } });
    EXPECT_TRUE(
        harness.editor->viewAids->statusLine->shownText.find("lifted 8 cubes: e or click puts down, Escape puts back")
        != std::string::npos)
        << harness.editor->viewAids->statusLine->shownText;
    const auto drawnFrom = [&](int x) {
        std::vector<std::array<int, 3>> cells;
        for (const auto& [cell, colour] : harness.renderer->drawnCubes()) {
            cells.push_back(cell);
        }
        return cells.size() == 8 && cells.front() == std::array<int, 3> { x, 0, 0 }
               && cells.back() == std::array<int, 3> { x + 1, 1, 1 };
    };
    for (const int x : { 20, 3, 7 }) {
        frameAt(x, 0, 0);
        EXPECT_TRUE(drawnFrom(x)) << x;
    }
    frameAt(7, 0, 0, { .exit = true });
    EXPECT_TRUE(drawnFrom(6));
    EXPECT_FALSE(harness.editor->tools.lifted.has_value());

    frameAt(7, 0, 0, { .shortcuts = { "j" } });
    frameAt(20, 0, 0, { .use = true });
    frameAt(20, 0, 0);
    EXPECT_TRUE(drawnFrom(20));
    EXPECT_EQ(cubes(), 8u);
    frameAt(20, 0, 0, { .shortcuts = { "Ctrl+z" } });
    EXPECT_TRUE(drawnFrom(6));
    EXPECT_THAT(lines(), testing::ElementsAre("Box corner at 6,0,0", "Fill: 8 changes", "scene line",
                                              "Lifted 8 cubes: e or click puts down, Escape puts back", "Put back",
                                              "Lifted 8 cubes: e or click puts down, Escape puts back",
                                              "Move: 16 changes", "scene line", "Undo 16 changes", "scene line"));
}

// The frame the key goes down pulls once, and so does every frame after while it is held.
TEST_F(BoxCommandsTest, AHeldPullPullsOnceAFrame)
{
    frameAt(6, 0, 0, { .shortcuts = { "b" } });
    frameAt(6, 1, 1, { .shortcuts = { "f" } });
    frameAt(6, 0, 0, { .shortcuts = { "u" }, .heldShortcuts = { "u" } });
    frameAt(6, 0, 0, { .heldShortcuts = { "u" } });
    frameAt(6, 0, 0, { .heldShortcuts = { "u" } });
    frameAt(6, 0, 0);
    EXPECT_EQ(cubes(), 4u + 3 * 4);
    EXPECT_THAT(lines(),
                testing::ElementsAre("Box corner at 6,0,0", "Fill: 4 changes", "scene line", "Pull: 4 changes",
                                     "scene line", "Pull: 4 changes", "scene line", "Pull: 4 changes", "scene line"));
}

} // namespace

// The brush's size shows on the status line and as the wire box round the cursor, and a placement fills it in
// one step; back at one cell the editor looks and acts as it always has.
TEST_F(BoxCommandsTest, TheBrushIsShownAndPlacesItsCubeOfCellsAsOneStep)
{
    const auto& boxes = *harness.editor->boxViewAids;
    const auto& status = harness.editor->viewAids->statusLine->shownText;
    frameAt(10, 5, 0, { .shortcuts = { "=", "=" } });
    EXPECT_THAT(status, testing::HasSubstr("Cell 10,5,0  \u00b7  brush 3  \u00b7  0 cubes"));
    ASSERT_NE(boxes.boxOutline, nullptr);
    EXPECT_TRUE(boxes.boxOutline->inScene);
    // Round the cells 9,4,-1 to 11,6,1, a little clear of them.
    const auto corner = DrovikUtils::getObjectPosition(boxes.boxOutline->outline);
    EXPECT_NEAR(corner->x, 9.0f, 0.2f);
    EXPECT_NEAR(corner->y, 4.0f, 0.2f);
    EXPECT_NEAR(corner->z, -1.0f, 0.2f);
    frameAt(10, 5, 0, { .use = true });
    frameAt(10, 5, 0);
    EXPECT_EQ(cubes(), 27u);
    EXPECT_EQ(delegate->changes, 1);
    frameAt(10, 5, 0, { .shortcuts = { "-", "-" } });
    EXPECT_THAT(status, testing::Not(testing::HasSubstr("brush")));
    EXPECT_FALSE(boxes.boxOutline->inScene);
    frameAt(10, 5, 0, { .use = true });
    frameAt(10, 5, 0);
    EXPECT_EQ(cubes(), 26u);
}

// Shift+y lays the cylinder along the axis the view looks along most: +x as the camera starts.
TEST_F(BoxCommandsTest, ALyingCylinderRunsAlongTheView)
{
    frameAt(6, 0, 0, { .shortcuts = { "b" } });
    frameAt(9, 4, 4, { .shortcuts = { "Shift+y" } });
    const auto& scene = harness.editor->sceneEditor->scene();
    EXPECT_EQ(cubes(), 4u * 21);
    for (int x = 6; x <= 9; x++) {
        EXPECT_TRUE(scene.contains({ x, 2, 0 })) << x;
        EXPECT_FALSE(scene.contains({ x, 0, 0 })) << x;
    }
}
