#include "EditorHarness.h"

#include <Voxmere/EditorController.h>
#include <Voxmere/EditorControllerDelegate.h>
#include <VoxmereTesting/CoutCapture.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using VoxmereTesting::InputFrame;

struct RecordingDelegate : Voxmere::EditorControllerDelegate {
    void editorControllerDidLoadScene(std::shared_ptr<Voxmere::EditorController>, bool takenAsWritten) override
    {
        calls.push_back(takenAsWritten ? "loaded whole" : "loaded in part");
    }
    // The scene as the scene line writes it, and the changes.
    void editorControllerDidChangeScene(std::shared_ptr<Voxmere::EditorController>, const VoxmereScene::Scene& scene,
                                        const std::vector<VoxmereScene::SceneChange>& applied) override
    {
        std::string text = "changed {\"cubes\": [";
        for (const auto& [cell, color] : scene.cubes()) {
            text += (text.ends_with("[") ? "[" : ",[") + std::to_string(cell.x) + "," + std::to_string(cell.y) + ","
                    + std::to_string(cell.z) + "," + std::to_string(color.red) + "," + std::to_string(color.green) + ","
                    + std::to_string(color.blue) + "]";
        }
        calls.push_back(text + "]}");
        steps.push_back(applied);
    }

    std::vector<std::string> calls;
    std::vector<std::vector<VoxmereScene::SceneChange>> steps;
};

class EditorControllerDelegateTest : public testing::Test {
protected:
    EditorControllerDelegateTest() { harness.editor->delegate = delegate; }

    void frames(std::vector<InputFrame> inputs)
    {
        for (auto& input : inputs) {
            harness.step(std::move(input));
        }
    }

    // The scene lines printed, as the delegate would be told them.
    std::vector<std::string> printedScenes()
    {
        std::vector<std::string> scenes;
        std::istringstream lines(output.take());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("serializedString:", 0) == 0) {
                scenes.push_back("changed " + line.substr(17));
            }
        }
        return scenes;
    }

    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(EditorControllerDelegateTest, EveryPlacementAndRemovalByKeyOrButtonHandsOverTheSceneAsPrinted)
{
    frames({ {}, { .use = true }, {}, { .shoot = true }, {} });

    EXPECT_THAT(delegate->calls, ElementsAre("changed {\"cubes\": [[6,0,0,255,255,255]]}", "changed {\"cubes\": []}"));
    EXPECT_EQ(printedScenes(), delegate->calls);
}

TEST_F(EditorControllerDelegateTest, UndoAndRedoHandOverTheSceneAsPrinted)
{
    frames({ {},
             { .use = true },
             {},
             { .shortcuts = { DrovikShortcut::undo } },
             { .shortcuts = { DrovikShortcut::redo } } });

    EXPECT_THAT(delegate->calls, ElementsAre("changed {\"cubes\": [[6,0,0,255,255,255]]}", "changed {\"cubes\": []}",
                                             "changed {\"cubes\": [[6,0,0,255,255,255]]}"));
    EXPECT_EQ(printedScenes(), delegate->calls);
    const VoxmereScene::Cell cell { 6, 0, 0 };
    const VoxmereScene::Color white { 255, 255, 255 };
    EXPECT_THAT(delegate->steps, ElementsAre(ElementsAre(VoxmereScene::SceneChange { cell, std::nullopt, white }),
                                             ElementsAre(VoxmereScene::SceneChange { cell, white, std::nullopt }),
                                             ElementsAre(VoxmereScene::SceneChange { cell, std::nullopt, white })));
}

TEST_F(EditorControllerDelegateTest, ATouchPlacementHandsOverTheSceneWithoutPrintingIt)
{
    frames({ {}, { .touches = { { 480, 309 } } }, {} });

    EXPECT_THAT(delegate->calls, ElementsAre("changed {\"cubes\": [[6,0,0,255,255,255]]}"));
    EXPECT_TRUE(printedScenes().empty());
}

TEST_F(EditorControllerDelegateTest, TheLoadedSceneIsReportedWithWhetherItWasTakenWhole)
{
    struct Case {
        std::shared_ptr<std::string> text;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        { nullptr, {} },
        { std::make_shared<std::string>(R"({"cubes": [[1,2,3,255,0,0]]})"), { "loaded whole" } },
        { std::make_shared<std::string>(R"({"cubes": [[1,2,3,255,0,0],[1,2]]})"), { "loaded in part" } },
        { std::make_shared<std::string>("not a scene"), { "loaded in part" } },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text ? *test.text : "no text");
        VoxmereTesting::EditorHarness loading;
        auto recording = std::make_shared<RecordingDelegate>();
        loading.editor->delegate = recording;
        loading.editor->serializedScene = test.text;

        loading.editor->step();
        loading.editor->step();

        EXPECT_EQ(recording->calls, test.calls) << (test.text ? *test.text : "no text");
    }
}

TEST_F(EditorControllerDelegateTest, AnOpenedSceneIsDrawnInItsOrderAndReportedWithWhetherItWasReadWhole)
{
    for (const bool whole : { true, false }) {
        VoxmereTesting::EditorHarness loading;
        auto recording = std::make_shared<RecordingDelegate>();
        loading.editor->delegate = recording;
        VoxmereScene::Scene scene;
        scene.place({ { 3, 0, 0 }, { 1, 2, 3 } });
        scene.place({ { -1, 4, 2 }, { 4, 5, 6 } });
        loading.editor->openedScene = scene;
        loading.editor->openedSceneWhole = whole;
        loading.editor->serializedScene = std::make_shared<std::string>(R"({"cubes": [[9,9,9,0,0,0]]})");

        loading.editor->step();

        EXPECT_THAT(recording->calls, ElementsAre(whole ? "loaded whole" : "loaded in part"));
        EXPECT_EQ(loading.editor->sceneEditor->scene().cubes(), scene.cubes()) << "the text is not read";
        EXPECT_NE(loading.editor->voxelField->cubeAtXYZ(-1, 4, 2), nullptr);
        EXPECT_EQ(loading.editor->voxelField->cubes.size(), 2u);
        EXPECT_FALSE(loading.editor->openedScene.has_value());
        EXPECT_EQ(loading.editor->sceneEditor->nextUndo(), std::nullopt) << "opening is no step";
    }
    output.take();
}

} // namespace
