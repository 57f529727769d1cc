#include "DefaultTestRunner.h"
#include "EditorCommandLine.h"
#include "displayAvailable.h"
#include "protectStandardStreams.h"
#include "runReportingExceptions.h"

#include <Voxmere/MainGameController.h>
#include <Voxmere/SceneAutosave.h>

#include <VoxmereStorage/SceneFile.h>

#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>
#include <VostrelEngineGameToolkit/QuitSignals.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const char* const label = "Cube build remove test";
const std::string testRunnerSwitch = EditorCommandLine::selfCheckSwitch;
const char* const noDisplayMessage = "No display: set DISPLAY to an X display (for example one made by Xvfb)";

// The process ends with exit() from inside the main loop (the exit key, a quit signal, the self-check), so
// the last save is written and the saving thread stopped by an exit handler, which runs before static
// objects go. The editor's scene file is the one it holds then: a file dropped on its window replaces it.
std::shared_ptr<VoxmereStorage::SceneFile> sceneFileAtExit;
std::weak_ptr<Voxmere::EditorController> editorAtExit;

void finishSceneFile()
{
    if (sceneFileAtExit) {
        sceneFileAtExit->finish();
    }
    if (const auto editor = editorAtExit.lock(); editor && editor->sceneFileInUse()) {
        editor->sceneFileInUse()->finish();
    }
}

std::string readStandardInput()
{
    // Whoever feeds standard input may wait for what the editor has written so far.
    VostrelEngine::GameToolkit::FrameBufferedOutput::flushFrame();
    if (isatty(STDIN_FILENO)) {
        // Otherwise the editor would seem to hang.
        std::cerr << "voxmere-editor: reading the scene from standard input, to its end (Ctrl+D)" << std::endl;
    }
    std::ostringstream text;
    text << std::cin.rdbuf();
    return text.str();
}

void openSceneFile(const std::string& path, Voxmere::MainGameController& controller)
{
    // The editor opens the file's scene, read in its format while the window opens.
    controller.sceneFile = Voxmere::SceneAutosave::openFile(path);
    controller.sceneReading
        = Voxmere::SceneAutosave::beginReading(VostrelCore::Utils::Shortcuts::toNotNull(controller.sceneFile));
    sceneFileAtExit = controller.sceneFile;
}

// The first argument: "-" reads the scene text from standard input, "@PATH" opens the scene file PATH, and so
// does a PATH that names an existing file; anything else is the scene text itself.
void takeScene(const std::string& argument, Voxmere::MainGameController& controller)
{
    if (argument == "-") {
        controller.serializedScene = std::make_shared<std::string>(readStandardInput());
    } else if (argument.size() > 1 && argument[0] == '@') {
        openSceneFile(argument.substr(1), controller);
    } else if (EditorCommandLine::namesSceneFile(argument)) {
        openSceneFile(argument, controller);
    } else {
        controller.serializedScene = std::make_shared<std::string>(argument);
    }
}

void echoArguments(int argc, char** argv)
{
    for (int index = 0; index < argc; index++) {
        std::cout << "ARGUMENT:" << argv[index] << std::endl;
    }
}

int runEditor(int argc, char** argv)
{
    if (const auto status
        = EditorCommandLine::answer(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr)) {
        return *status;
    }
    std::cout << label << " started; argc: " << argc << " argv:" << argv << std::endl;
    echoArguments(argc, argv);
    // The self-check needs no screen: it reads back what it drew, which works offscreen too.
    const bool selfCheck = std::find(argv, argv + argc, testRunnerSwitch) != argv + argc;
    if (!selfCheck && !displayAvailable()) {
        std::cerr << noDisplayMessage << std::endl;
        return 1;
    }

    auto controller = std::make_shared<Voxmere::MainGameController>();
    if (argc > 1) {
        takeScene(argv[1], *controller);
    }
    std::atexit(finishSceneFile);
    controller->fixedWindowSize = selfCheck;
    controller->start();
    editorAtExit = controller->editorController;

    // The runner needs the input controller, which exists only once start() has built the IO stack.
    for (int index = 0; index < argc; index++) {
        std::cout << "ARGUMENT:" << argv[index] << std::endl;
        if (argv[index] == testRunnerSwitch) {
            std::cout << "ADDDED TEST RUNNER" << std::endl;
            controller->testRunner = std::make_shared<VoxmereTests::DefaultTestRunner>(
                VostrelCore::Utils::Shortcuts::toNotNull(controller->inputController),
                VostrelCore::Utils::Shortcuts::toNotNull(controller));
        }
    }

    controller->switchToEditorState();
    controller->startGameLoop();
    std::cout << label << " succeded" << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    protectStandardStreams();
    // First, so that a quit signal ends the process after the scene file's exit handler has run.
    VostrelEngine::GameToolkit::QuitSignals::install();
    return runReportingExceptions([argc, argv] { return runEditor(argc, argv); });
}
