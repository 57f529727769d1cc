#include <Voxmere/MainGameController.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/ViewAids.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/ScratchFolder.h>
#include <VoxmereTesting/WindowSize.h>

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using VoxmereTesting::messageOf;
using VoxmereTesting::windowSize;

class CountingRunner final : public Voxmere::TestRunner {
public:
    void step() override { steps++; }

    int steps = 0;
};

TEST(MainGameController, StepBeforeStartIsAnError)
{
    auto controller = std::make_shared<Voxmere::MainGameController>();
    EXPECT_EQ(messageOf([&] { controller->doStep(); }),
              "MainGameController exception - VostrelEngine::GameToolkit::MainGameController is "
              "null, not initialized?");
}

TEST(MainGameController, HasNoWindowBeforeStart)
{
    auto controller = std::make_shared<Voxmere::MainGameController>();
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller->getWindow(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MainGameController::getWindow() == nullptr\n");
    EXPECT_EQ(controller->state, 0);
}

// Everything below opens the editor window.
class StartedMainGameController : public testing::Test {
protected:
    void SetUp() override
    {
        // The IO stack is built to last until the process ends (the IO system and its renderer hold each
        // other), so the started controller stays reachable until then, as it does in the program.
        static auto* keptUntilExit = new std::shared_ptr<Voxmere::MainGameController>();
        *keptUntilExit = controller;
        testing::internal::CaptureStdout();
        controller->start();
        startOutput = testing::internal::GetCapturedStdout();
    }

    std::shared_ptr<Voxmere::MainGameController> controller = std::make_shared<Voxmere::MainGameController>();
    std::string startOutput;
};

TEST_F(StartedMainGameController, StartOpensTheWindowAndRegistersTheEditorWithoutMakingItCurrent)
{
    EXPECT_EQ(startOutput.rfind("MainGameController::start()\n", 0), 0u) << startOutput;
    EXPECT_NE(startOutput.find("IOSystem::initialize()\n"), std::string::npos);

    testing::internal::CaptureStdout();
    auto window = controller->getWindow();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MainGameController::getWindow() != nullptr\n");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->sdlWindow, nullptr);
    EXPECT_EQ(windowSize(window->sdlWindow), std::make_pair(1024, 576));

    ASSERT_NE(controller->gameController, nullptr);
    EXPECT_EQ(controller->gameController->statesToControllers.at(1), controller->editorController);
    EXPECT_EQ(controller->gameController->currentController, nullptr);
    EXPECT_EQ(controller->gameController->gameData, nullptr);
    EXPECT_EQ(controller->gameController->ioSystem, controller->ioSystem->getPelmoIOSystem());
    ASSERT_NE(controller->inputController, nullptr);
    EXPECT_EQ(controller->inputController, controller->ioSystem->getPelmoIOSystem()->inputController);
    EXPECT_EQ(controller->state, 0);
}

TEST_F(StartedMainGameController, EditorStateHandsOverTheSceneAndTheRunnerAndIsEnteredOnce)
{
    auto runner = std::make_shared<CountingRunner>();
    controller->testRunner = runner;
    controller->serializedScene = std::make_shared<std::string>(R"({"cubes": []})");

    controller->switchToEditorState();
    EXPECT_EQ(controller->state, 1);
    EXPECT_EQ(controller->editorController->testRunner, runner);
    EXPECT_EQ(controller->editorController->renderSettingsInUse(), Pelmo::RenderSettings {});
    EXPECT_EQ(controller->editorController->serializedScene, controller->serializedScene);
    EXPECT_EQ(controller->gameController->currentController, controller->editorController);
    auto gameData = controller->gameController->gameData;
    auto objectsContext = controller->gameController->objectsContext;
    ASSERT_NE(gameData, nullptr);
    ASSERT_NE(objectsContext, nullptr);

    controller->testRunner = nullptr;
    controller->switchToEditorState();
    EXPECT_EQ(controller->gameController->gameData, gameData);
    EXPECT_EQ(controller->gameController->objectsContext, objectsContext);
    EXPECT_EQ(controller->editorController->testRunner, runner);

    testing::internal::CaptureStdout();
    controller->doStep();
    controller->doStep();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(runner->steps, 2);
    // The self-check draws the scene alone.
    EXPECT_EQ(controller->editorController->viewAids, nullptr);
}

TEST_F(StartedMainGameController, AVoxSceneFileIsInTheStatusLineWithItsSaveState)
{
    VoxmereTesting::ScratchFolder folder;
    testing::internal::CaptureStdout();
    controller->sceneFile = std::make_shared<VoxmereStorage::SceneFile>(folder.path / "figure.vox");
    controller->switchToEditorState();
    controller->doStep();
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(controller->editorController->sceneFileInUse(), controller->sceneFile);
    ASSERT_NE(controller->editorController->viewAids, nullptr);
    ASSERT_NE(controller->editorController->viewAids->statusLine, nullptr);
    EXPECT_TRUE(controller->editorController->viewAids->statusLine->shownText.ends_with("figure.vox, new"))
        << controller->editorController->viewAids->statusLine->shownText;
    controller->sceneFile->finish();
}

TEST_F(StartedMainGameController, WithoutInputsTheEditorStartsEmptyAndAFrameCanBeTaken)
{
    controller->switchToEditorState();
    EXPECT_EQ(controller->editorController->testRunner, nullptr);
    EXPECT_EQ(controller->editorController->serializedScene, nullptr);

    // An interactive run keeps no frames for screenshots unless asked to.
    auto settings = controller->editorController->renderSettingsInUse();
    EXPECT_EQ(settings, (Pelmo::RenderSettings { .shadesFaces = true, .keepsFrames = false, .showsViewAids = true }));
    settings.keepsFrames = true;
    controller->ioSystem->useRenderSettings(settings);

    testing::internal::CaptureStdout();
    controller->doStep();
    auto screenshot = controller->takeScreenshot();
    const auto output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("Deserialize JSON: "), std::string::npos) << output;
    // The camera, the cursor cube, the ground grid, the palette strip and the status line.
    EXPECT_EQ(controller->gameController->objectsContext->size(), 5);
    ASSERT_NE(screenshot, nullptr);
    EXPECT_EQ(screenshot->getWidth(), 1024);
    EXPECT_EQ(screenshot->getHeight(), 576);
    // The grid's line under the camera runs up the middle of the window, below the cursor and above the palette
    // strip; beside it is the black background.
    auto line = screenshot->getColorAtXY(511, 520);
    EXPECT_EQ(line->red, line->green);
    EXPECT_EQ(line->green, line->blue);
    EXPECT_GT(line->red, 60);
    auto beside = screenshot->getColorAtXY(400, 520);
    EXPECT_EQ(beside->red + beside->green + beside->blue, 0);
}

} // namespace
