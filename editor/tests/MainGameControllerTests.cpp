#include <Voxmere/MainGameController.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/ViewAids.h>
#include <VoxmereFormats/JsonSceneReader.h>

#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/ScratchFolder.h>
#include <VoxmereTesting/WindowSize.h>

#include <SDL.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using VoxmereTesting::messageOf;
using VoxmereTesting::windowSize;

// Counts its calls, so a test can tell how many controller steps reached the runner.
class CountingRunner final : public Voxmere::TestRunner {
public:
    void step() override { steps++; }

    int steps = 0;
};

TEST(MainGameController, StepBeforeStartIsAnError)
{
    auto controller = std::make_shared<Voxmere::MainGameController>();
    // messageOf() turns the exception thrown by the lambda into its text, so one comparison checks
    // both that doStep() throws and what it says.
    EXPECT_EQ(messageOf([&] { controller->doStep(); }),
              "MainGameController exception - VostrelEngine::GameToolkit::MainGameController is "
              "null, not initialized?");
}

TEST(MainGameController, HasNoWindowBeforeStart)
{
    auto controller = std::make_shared<Voxmere::MainGameController>();
    // getWindow() prints whether it found a window, so the output has to be captured around the
    // call and is compared along with the result.
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller->getWindow(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MainGameController::getWindow() == nullptr\n");
    EXPECT_EQ(controller->state, 0);
}

// The stream is a temporary, closed at the end of the statement, so the text is in the file before
// the caller's next line runs.
void writeFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

// Parses the file with the JSON reader instead of comparing its text, so spacing does not matter,
// but the order of the cubes does.
std::vector<VoxmereScene::Cube> cubesInFile(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return VoxmereFormats::JsonSceneReader().read(text.str()).scene.cubes();
}

// As SDL sends a file dropped on the window: the receiver frees the path.
void pushDroppedFile(const std::filesystem::path& path)
{
    SDL_Event event {};
    event.type = SDL_DROPFILE;
    // The event waits in the queue until a later step, when the caller's path may be gone, so it
    // carries its own copy, made with SDL's allocator to match SDL_free.
    event.drop.file = SDL_strdup(path.c_str());
    SDL_PushEvent(&event);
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
        // Kept for the tests to examine, since the capture has to be closed here before a test can
        // begin one of its own.
        startOutput = testing::internal::GetCapturedStdout();
    }

    std::shared_ptr<Voxmere::MainGameController> controller = std::make_shared<Voxmere::MainGameController>();
    std::string startOutput;
};

TEST_F(StartedMainGameController, StartOpensTheWindowAndRegistersTheEditorWithoutMakingItCurrent)
{
    // rfind() with position 0 can match only at the very beginning, so this checks that the output
    // starts with the line. The message searched for next may stand anywhere.
    EXPECT_EQ(startOutput.rfind("MainGameController::start()\n", 0), 0u) << startOutput;
    EXPECT_NE(startOutput.find("IOSystem::initialize()\n"), std::string::npos);

    testing::internal::CaptureStdout();
    auto window = controller->getWindow();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "MainGameController::getWindow() != nullptr\n");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->sdlWindow, nullptr);
    EXPECT_EQ(windowSize(window->sdlWindow), std::make_pair(1024, 576));

    ASSERT_NE(controller->gameController, nullptr);
    // The editor is registered under state 1, the value that state takes after
    // switchToEditorState(). at() throws if the entry is missing, where operator[] would add an
    // empty one.
    EXPECT_EQ(controller->gameController->statesToControllers.at(1), controller->editorController);
    // Starting leaves the game controller idle: no current controller and no game data until the
    // switch to the editor state, which is why state is still 0 at the end.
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
    // Both inputs must be in place before the switch below, which hands them to the editor
    // controller.
    controller->testRunner = runner;
    controller->serializedScene = std::make_shared<std::string>(R"({"cubes": []})");

    controller->switchToEditorState();
    EXPECT_EQ(controller->state, 1);
    EXPECT_EQ(controller->editorController->testRunner, runner);
    EXPECT_EQ(controller->editorController->renderSettingsInUse(), Pelmo::RenderSettings {});
    // Compares the pointers, not the texts: the editor shares the controller's string object.
    EXPECT_EQ(controller->editorController->serializedScene, controller->serializedScene);
    EXPECT_EQ(controller->gameController->currentController, controller->editorController);
    // Remembered so that the second switch can be shown to keep these same objects instead of
    // building new ones.
    auto gameData = controller->gameController->gameData;
    auto objectsContext = controller->gameController->objectsContext;
    ASSERT_NE(gameData, nullptr);
    ASSERT_NE(objectsContext, nullptr);

    // With the runner cleared, a second switch that handed over its inputs again would leave the
    // editor without one. The editor still having the first runner shows that the repeated call
    // changes nothing.
    controller->testRunner = nullptr;
    controller->switchToEditorState();
    EXPECT_EQ(controller->gameController->gameData, gameData);
    EXPECT_EQ(controller->gameController->objectsContext, objectsContext);
    EXPECT_EQ(controller->editorController->testRunner, runner);

    testing::internal::CaptureStdout();
    controller->doStep();
    controller->doStep();
    testing::internal::GetCapturedStdout();
    // One runner step for each doStep(): two calls, two steps.
    EXPECT_EQ(runner->steps, 2);
    // The self-check draws the scene alone.
    EXPECT_EQ(controller->editorController->viewAids, nullptr);
}

TEST_F(StartedMainGameController, AVoxSceneFileIsInTheStatusLineWithItsSaveState)
{
    VoxmereTesting::ScratchFolder folder;
    testing::internal::CaptureStdout();
    // No file of this name has been written to the scratch folder, which is why the status line
    // ends in "new".
    controller->sceneFile = std::make_shared<VoxmereStorage::SceneFile>(folder.path / "figure.vox");
    controller->switchToEditorState();
    controller->doStep();
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(controller->editorController->sceneFileInUse(), controller->sceneFile);
    ASSERT_NE(controller->editorController->viewAids, nullptr);
    ASSERT_NE(controller->editorController->viewAids->statusLine, nullptr);
    // Only the end of the text is compared, and the whole text is printed if the check fails.
    EXPECT_TRUE(controller->editorController->viewAids->statusLine->shownText.ends_with("figure.vox, new"))
        << controller->editorController->viewAids->statusLine->shownText;
    // Ends the work on the scene file while the local scratch folder still exists.
    controller->sceneFile->finish();
}

TEST_F(StartedMainGameController, WithoutInputsTheEditorStartsEmptyAndAFrameCanBeTaken)
{
    controller->switchToEditorState();
    EXPECT_EQ(controller->editorController->testRunner, nullptr);
    EXPECT_EQ(controller->editorController->serializedScene, nullptr);

    // An interactive run keeps no frames for screenshots unless asked to.
    auto settings = controller->editorController->renderSettingsInUse();
    EXPECT_EQ(settings, (Pelmo::RenderSettings {
                            .shadesFaces = true, .shadesCorners = true, .keepsFrames = false, .showsViewAids = true }));
    settings.keepsFrames = true;
    controller->ioSystem->useRenderSettings(settings);

    testing::internal::CaptureStdout();
    controller->doStep();
    auto screenshot = controller->takeScreenshot();
    const auto output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(output.find("Deserialize JSON: "), std::string::npos) << output;
    // The camera, the cursor cube and its frame, the ground grid, the palette strip and the status line.
    EXPECT_EQ(controller->gameController->objectsContext->size(), 6);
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

// The editor has castle.json open, with a placement of its own in the history.
class DroppedFile : public StartedMainGameController {
protected:
    // The order matters: the window is started first, the file is written before the SceneFile for
    // it is made, and the editor takes one step before the placement is applied. The placement
    // then gives the history one entry to undo, which the file on disk did not contain.
    void SetUp() override
    {
        StartedMainGameController::SetUp();
        writeFile(castle, R"({"cubes": [[1,2,3,255,0,0]]})");
        testing::internal::CaptureStdout();
        controller->sceneFile = std::make_shared<VoxmereStorage::SceneFile>(castle);
        controller->switchToEditorState();
        controller->doStep();
        // A change is a cell, the colour before and the colour after, where nullopt stands for no
        // cube. This one places a cube in the empty cell 0, 0, 0.
        editor()->sceneEditor->apply({ { { 0, 0, 0 }, std::nullopt, placed } });
        testing::internal::GetCapturedStdout();
    }

    std::shared_ptr<Voxmere::EditorController> editor() const { return controller->editorController; }

    // Lets the editor take the drop in one step; what it says on the output.
    std::string dropAndStep(const std::filesystem::path& path)
    {
        // Pushed before the step, because doStep() is what takes events from the queue. Standard
        // output is returned and the error output is left in errors, replaced at each call.
        pushDroppedFile(path);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        controller->doStep();
        errors = testing::internal::GetCapturedStderr();
        return testing::internal::GetCapturedStdout();
    }

    // Must stay declared before castle, whose initializer uses folder.path.
    VoxmereTesting::ScratchFolder folder;
    std::filesystem::path castle = folder.path / "castle.json";
    VoxmereScene::Color placed { 9, 9, 9 };
    std::string errors;
};

TEST_F(DroppedFile, OpensAsTheSceneFileAfterTheSceneIsSavedAndStartsAfresh)
{
    const auto figure = folder.path / "figure.json";
    writeFile(figure, R"({"cubes": [[4,5,6,0,255,0],[7,8,9,0,0,255]]})");

    const std::string output = dropAndStep(figure);
    EXPECT_NE(output.find("Opened " + figure.string() + "\n"), std::string::npos) << output;
    // The first cube comes from the file and the second is the placement made in SetUp(), so
    // finding both shows that the pending change was written before the editor moved on.
    EXPECT_EQ(cubesInFile(castle),
              (std::vector<VoxmereScene::Cube> { { { 1, 2, 3 }, { 255, 0, 0 } }, { { 0, 0, 0 }, placed } }))
        << "the scene left is saved";
    // Its lock is let go: a new session takes the file itself, not a recovered sibling.
    EXPECT_EQ(VoxmereStorage::SceneFile(castle).savePath(), castle);

    ASSERT_NE(editor()->sceneFileInUse(), nullptr);
    EXPECT_EQ(editor()->sceneFileInUse()->path(), figure);
    EXPECT_EQ(editor()->sceneEditor->scene().cubes(), cubesInFile(figure));
    EXPECT_FALSE(editor()->sceneEditor->nextUndo()) << "the history starts afresh";
    EXPECT_NE(editor()->viewAids->statusLine->shownText.find("figure.json"), std::string::npos)
        << editor()->viewAids->statusLine->shownText;

    // Changes go to the new file and are undone there.
    editor()->sceneEditor->apply({ { { 4, 5, 6 }, VoxmereScene::Color { 0, 255, 0 }, std::nullopt } });
    // finish() comes before the files are read, so that the removal has been written. Of the
    // figure's two cubes only the one at 7, 8, 9 is left.
    editor()->sceneFileInUse()->finish();
    EXPECT_EQ(cubesInFile(figure), (std::vector<VoxmereScene::Cube> { { { 7, 8, 9 }, { 0, 0, 255 } } }));
    // Still the two cubes saved at the drop: the change after it did not reach the old file.
    EXPECT_EQ(cubesInFile(castle).size(), 2u);
}

TEST_F(DroppedFile, OfTheOpenFileOpensItAgainWithAFreshHistoryAndKeepsSavingToIt)
{
    // The placement must be saved before the file is read again, otherwise the reopened scene
    // would have one cube instead of two.
    const std::string output = dropAndStep(castle);
    EXPECT_NE(output.find("Opened " + castle.string() + "\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("in use by another editor"), std::string::npos) << output;
    EXPECT_EQ(editor()->sceneEditor->scene().cubes(),
              (std::vector<VoxmereScene::Cube> { { { 1, 2, 3 }, { 255, 0, 0 } }, { { 0, 0, 0 }, placed } }));
    EXPECT_FALSE(editor()->sceneEditor->nextUndo());
    EXPECT_EQ(editor()->sceneFileInUse()->savePath(), castle) << "the editor's own lock does not send it to a sibling";

    // Removes the cube placed in SetUp(), leaving only the one the file began with, and shows that
    // the reopened file still receives changes.
    editor()->sceneEditor->apply({ { { 0, 0, 0 }, placed, std::nullopt } });
    editor()->sceneFileInUse()->finish();
    EXPECT_EQ(cubesInFile(castle), (std::vector<VoxmereScene::Cube> { { { 1, 2, 3 }, { 255, 0, 0 } } }));
}

TEST_F(DroppedFile, ThatHoldsNoSceneIsReportedAndTheSceneStays)
{
    const auto notes = folder.path / "notes.vox";
    writeFile(notes, "not a vox file");
    // One refused drop: a name for failure messages, the path dropped and the line expected on the
    // error output.
    struct Case {
        const char* name;
        std::filesystem::path path;
        std::string error;
    };
    const Case cases[] = {
        { "folder", folder.path, "Cannot open " + folder.path.string() + ": not a file\n" },
        { "missing", folder.path / "gone.json",
          "Cannot open " + (folder.path / "gone.json").string() + ": not a file\n" },
        { "unreadable .vox", notes, "Cannot open " + notes.string() + ": no scene in it\n" },
    };
    // Taken before the loop as the state every refused drop must leave alone. The scene file is
    // compared by pointer, so reopening the same path would also count as a change.
    const auto sceneFile = editor()->sceneFileInUse();
    const auto scene = editor()->sceneEditor->scene().cubes();
    for (const Case& drop : cases) {
        const std::string output = dropAndStep(drop.path);
        EXPECT_EQ(output.find("Opened"), std::string::npos) << drop.name << ": " << output;
        EXPECT_NE(errors.find(drop.error), std::string::npos) << drop.name << ": " << errors;
        EXPECT_EQ(editor()->sceneFileInUse(), sceneFile) << drop.name;
        EXPECT_EQ(editor()->sceneEditor->scene().cubes(), scene) << drop.name;
        EXPECT_TRUE(editor()->sceneEditor->nextUndo()) << drop.name << ": the history stays";
    }
    // The scene is still saved to its file.
    editor()->sceneEditor->apply({ { { 1, 2, 3 }, VoxmereScene::Color { 255, 0, 0 }, std::nullopt } });
    editor()->sceneFileInUse()->finish();
    // The cube from the file was removed and the placement from SetUp() stayed, so both the old
    // change and the new one were saved.
    EXPECT_EQ(cubesInFile(castle), (std::vector<VoxmereScene::Cube> { { { 0, 0, 0 }, placed } }));
    EXPECT_FALSE(std::filesystem::exists(folder.path / "notes.recovered.vox")) << "a refused file leaves nothing";
}

} // namespace
