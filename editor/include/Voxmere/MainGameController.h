#pragma once

#include <Voxmere/EditorController.h>
#include <Voxmere/SceneAutosave.h>
#include <Voxmere/TestRunner.h>

#include <VoxmereStorage/SceneFile.h>

#include <VostrelCommonTraits/Image.h>
#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/MainGameController.h>
#include <VostrelEngineGameToolkitPelmo/IOSystem.h>

#include <memory>
#include <string>

namespace Voxmere {

// The editor as one application: builds the IO stack and the controllers, carries the scene text and the
// self-check runner of the command line to the editor, and hands control to the toolkit's main loop.
// Created through std::make_shared with everything empty.
//
// Calling order: fixedWindowSize, start(), set serializedScene, sceneFile (and sceneReading) and testRunner,
// switchToEditorState(), startGameLoop().
class MainGameController {
public:
    // Opens the window and builds the IO stack; the editor is registered for its state but not yet current.
    void start();
    // Chooses how the run draws and hands that to the IO stack; hands it, the scene and the runner to the editor
    // in one EditorSettings, and makes the editor current; does nothing the second time.
    void switchToEditorState();
    // Returns only if the toolkit loop does.
    void startGameLoop();
    // One frame without pacing; throws before start().
    void doStep();
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot();
    // Says whether there is a window, then returns it.
    std::shared_ptr<VostrelEngine::GameToolkit::PelmoFrontend::Window> getWindow();

    // Set before start() for the self-check, whose frames are compared at the size it opens at.
    bool fixedWindowSize = false;
    // Set by start(); the self-check runner feeds input through it.
    std::shared_ptr<DrovikInputController> inputController;
    // Null in an interactive run.
    std::shared_ptr<TestRunner> testRunner;
    // The scene JSON of the command line; null when there is none.
    std::shared_ptr<std::string> serializedScene;
    // Where the scene is kept and every change saved, when it came from a file; null otherwise.
    std::shared_ptr<VoxmereStorage::SceneFile> sceneFile;
    // The reading of sceneFile, begun as soon as it was opened; when null, the file is read on entering the editor
    // state.
    std::shared_ptr<SceneAutosave::Reading> sceneReading;
    std::shared_ptr<VostrelEngine::GameToolkit::PelmoFrontend::IOSystem> ioSystem;
    std::shared_ptr<VostrelEngine::GameToolkit::PelmoFrontend::Window> window;
    // 1 once the editor state has been entered.
    int state = 0;
    std::shared_ptr<VostrelEngine::GameToolkit::MainGameController> gameController;
    std::shared_ptr<EditorController> editorController;
};

} // namespace Voxmere
