#include <VoxmereTesting/CoutCapture.h>
#include "EditorHarness.h"

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/vec3.hpp>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using VoxmereTesting::InputFrame;

constexpr auto undo = "Ctrl+z";
constexpr auto redo = "Ctrl+y";

// The camera looks along +x after its first step; raising it by y puts the cursor in cell (6, y, 0).
class EditorShortcutsTest : public testing::Test {
protected:
    void frame(InputFrame input) { harness.step(std::move(input)); }

    // The first frame lets the cursor follow the new height, the second presses use and the third
    // has the key up again. A free cell gains a white cube, while a taken cell loses the cube it
    // holds.
    void toggleAtHeight(float y)
    {
        DrovikUtils::getObjectPosition(harness.editor->camera)->y = y;
        frame({});
        frame({ .use = true });
        frame({});
    }

    // The scene lines and the undo and redo traces written since the last call, in order.
    std::vector<std::string> lines()
    {
        std::vector<std::string> kept;
        std::istringstream text(output.take());
        for (std::string line; std::getline(text, line);) {
            if (line.starts_with("serializedString:") || line.starts_with("Undo") || line.starts_with("Redo")
                || line.starts_with("Nothing")) {
                kept.push_back(line);
            }
        }
        return kept;
    }

    // Declared before the harness, so the capture begins before the editor is built and ends after
    // it is destroyed.
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
};

TEST_F(EditorShortcutsTest, UndoStopsAtTheOpenedSceneAndANewChangeDropsTheRedo)
{
    harness.settings.serializedScene = std::make_shared<std::string>(R"({"cubes": [[6,1,0,255,0,0],[6,3,0,0,0,255]]})");
    frame({});
    toggleAtHeight(0);
    toggleAtHeight(1);
    toggleAtHeight(2);
    ASSERT_THAT(lines(),
                testing::ElementsAre(
                    R"(serializedString:{"cubes": [[6,1,0,255,0,0],[6,3,0,0,0,255],[6,0,0,255,255,255]]})",
                    R"(serializedString:{"cubes": [[6,3,0,0,0,255],[6,0,0,255,255,255]]})",
                    R"(serializedString:{"cubes": [[6,3,0,0,0,255],[6,0,0,255,255,255],[6,2,0,255,255,255]]})"));

    // The shortcuts of one frame run in list order: of the three changes made, two undos leave one
    // in place and the redo makes it two.
    frame({ .shortcuts = { undo, undo, redo } });
    EXPECT_THAT(lines(),
                testing::ElementsAre(
                    "Undo placement at 6,2,0", R"(serializedString:{"cubes": [[6,3,0,0,0,255],[6,0,0,255,255,255]]})",
                    "Undo removal at 6,1,0",
                    R"(serializedString:{"cubes": [[6,1,0,255,0,0],[6,3,0,0,0,255],[6,0,0,255,255,255]]})",
                    "Redo removal at 6,1,0", R"(serializedString:{"cubes": [[6,3,0,0,0,255],[6,0,0,255,255,255]]})"));

    frame({ .shortcuts = { undo, undo, undo } });
    auto back = lines();
    // Two changes can still be undone, each writing a trace and a scene line, and the third undo
    // writes a single line: 2 + 2 + 1 = 5.
    ASSERT_EQ(back.size(), 5u);
    EXPECT_EQ(back[3], R"(serializedString:{"cubes": [[6,1,0,255,0,0],[6,3,0,0,0,255]]})")
        << "the opened scene, written as it was opened";
    EXPECT_EQ(back[4], "Nothing to undo");

    // Three undone changes could be redone at this point. Taking out the cube at height 3 is a new
    // change, so the redo that follows finds nothing.
    toggleAtHeight(3);
    frame({ .shortcuts = { redo } });
    EXPECT_THAT(lines(), testing::ElementsAre(R"(serializedString:{"cubes": [[6,1,0,255,0,0]]})", "Nothing to redo"));
    frame({ .shortcuts = { undo } });
    EXPECT_THAT(lines(), testing::ElementsAre("Undo removal at 6,3,0",
                                              R"(serializedString:{"cubes": [[6,1,0,255,0,0],[6,3,0,0,0,255]]})"));
}

TEST_F(EditorShortcutsTest, ATouchOnTheButtonIsUndoneLikeAClick)
{
    frame({});
    frame({ .touches = { { 500, 200 } } });
    frame({});
    ASSERT_TRUE(harness.renderer->drawnCubes().contains({ 6, 0, 0 }));

    frame({ .shortcuts = { undo } });
    EXPECT_FALSE(harness.renderer->drawnCubes().contains({ 6, 0, 0 }));
    EXPECT_THAT(lines(), testing::ElementsAre("Undo placement at 6,0,0", R"(serializedString:{"cubes": []})"));
}

// F12 leaves out the view aids too, Shift+F12 only the cursor; both put back what they left out.
TEST_F(EditorShortcutsTest, APictureFrameIsDrawnWithoutTheCursorAndAFailedSaveIsOnlyReported)
{
    const struct {
        std::string key;
        std::vector<std::string> calls;
    } cases[] = {
        // The cursor's frame goes with it.
        { "Shift+F12",
          { "update 0,0,0", "update cursor edges", "update status line", "removed 0,0,0", "removed cursor edges",
            "render", "added 0,0,0", "added cursor edges", "update camera", "update camera" } },
        // The status line says the same as for the first picture.
        { "F12",
          { "update 0,0,0", "update cursor edges", "removed 0,0,0", "removed cursor edges", "removed ground grid",
            "removed palette strip", "removed status line", "render", "added 0,0,0", "added cursor edges",
            "added ground grid", "added palette strip", "added status line", "update camera", "update camera" } },
    };
    for (const auto& test : cases) {
        VoxmereTesting::CoutCapture errors(std::cerr);
        frame({});
        harness.renderer->calls.clear();

        // The recording renderer has no frame to give.
        frame({ .shortcuts = { test.key } });
        EXPECT_EQ(harness.renderer->calls, test.calls) << test.key;
        EXPECT_THAT(errors.take(), testing::StartsWith("Cannot save the picture "));
        EXPECT_FALSE(std::filesystem::exists("voxmere-1.png"));

        harness.renderer->calls.clear();
        frame({});
        EXPECT_EQ(std::count(harness.renderer->calls.begin(), harness.renderer->calls.end(), "render"), 1);
        EXPECT_EQ(std::count(harness.renderer->calls.begin(), harness.renderer->calls.end(), "removed 0,0,0"), 0);
    }
}

// Left Ctrl sinks the camera, and is pressed a few frames before the Z or Y of its chord: the editor takes that
// sink back.
TEST_F(EditorShortcutsTest, AnUndoOrRedoTakesBackTheSinkOfTheCtrlHeldForIt)
{
    const InputFrame ctrl { .sink = true };
    const InputFrame ctrlAndUp { .up = true, .sink = true };
    const InputFrame undo { .shortcuts = { "Ctrl+z" }, .keyDown = true };
    const InputFrame redo { .shortcuts = { "Ctrl+y" }, .keyDown = true };
    const InputFrame grid { .sink = true, .shortcuts = { "g" }, .keyDown = true };
    const struct {
        const char* name;
        std::vector<InputFrame> frames;
        glm::vec3 at;
    } cases[] = {
        { "undo after five frames of Ctrl", { ctrl, ctrl, ctrl, ctrl, ctrl, undo }, { 0, 0, 0 } },
        { "redo after two frames of Ctrl", { ctrl, ctrl, redo }, { 0, 0, 0 } },
        { "undo with no frame of Ctrl", { undo }, { 0, 0, 0 } },
        { "moving on while Ctrl is held stays", { ctrlAndUp, ctrlAndUp, ctrlAndUp, undo }, { 0.3f, 0, 0 } },
        { "Ctrl alone sinks", { ctrl, ctrl, ctrl, ctrl, ctrl, {} }, { 0, -0.5f, 0 } },
        { "Ctrl released before the undo", { ctrl, ctrl, ctrl, {}, undo }, { 0, -0.3f, 0 } },
        { "another shortcut leaves the sink", { ctrl, ctrl, grid }, { 0, -0.3f, 0 } },
        { "a second chord takes back only its own sink", { ctrl, ctrl, undo, {}, ctrl, undo }, { 0, 0, 0 } },
    };
    frame({});
    for (const auto& test : cases) {
        auto camera = DrovikUtils::getObjectPosition(harness.editor->camera);
        camera->x = camera->y = camera->z = 0;
        for (const InputFrame& input : test.frames) {
            frame(input);
        }
        frame({});
        EXPECT_NEAR(camera->x, test.at.x, 1e-4) << test.name;
        EXPECT_NEAR(camera->y, test.at.y, 1e-4) << test.name;
        EXPECT_NEAR(camera->z, test.at.z, 1e-4) << test.name;
    }
}

TEST_F(EditorShortcutsTest, ExitKeyEndsTheProcessWithStatusTen)
{
    EXPECT_EXIT(frame({ .up = true, .rise = true, .use = true, .exit = true }), testing::ExitedWithCode(10), "");
}

} // namespace
