#include <Voxmere/MainGameController.h>

#include <Voxmere/EditorSettings.h>
#include <Voxmere/SceneFileOpener.h>
#include <Voxmere/renderSettingsForRun.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <cstdlib>
#include <iostream>
#include <utility>

namespace Voxmere {

namespace {

    constexpr int editorState = 1;

} // namespace

void MainGameController::start()
{
    std::cout << "MainGameController::start()" << std::endl;
    gameController = std::make_shared<VostrelEngine::GameToolkit::MainGameController>();
    editorController = std::make_shared<EditorController>();
    gameController->setControllerForState(editorController, editorState);

    ioSystem = std::make_shared<VostrelEngine::GameToolkit::PelmoFrontend::IOSystem>();
    ioSystem->initialize(!fixedWindowSize);
    window = ioSystem->getWindow();

    auto toolkitIOSystem = ioSystem->getPelmoIOSystem();
    gameController->setIOSystem(toolkitIOSystem);
    inputController = toolkitIOSystem->inputController;
}

void MainGameController::switchToEditorState()
{
    if (state == editorState) {
        return;
    }
    state = editorState;
    EditorSettings settings;
    settings.testRunner = testRunner;
    settings.renderSettings
        = renderSettingsForRun(testRunner != nullptr, std::getenv("VOXMERE_VIEW_AIDS"), std::getenv("VOXMERE_AO"));
    settings.serializedScene = serializedScene;
    settings.sceneFile = sceneFile;
    ioSystem->useRenderSettings(settings.renderSettings);
    if (sceneFile) {
        SceneFileOpener::attach(settings, VostrelCore::Utils::Shortcuts::toNotNull(sceneFile), std::move(sceneReading));
    }
    editorController->configure(std::move(settings));
    // The editor builds its scene on its own first step.
    gameController->initializeGameFromState(editorState);
}

void MainGameController::startGameLoop() { gameController->startGameLoop(); }

void MainGameController::doStep()
{
    if (!gameController) {
        VostrelCore::Utils::throwRuntimeException(
            "MainGameController exception - VostrelEngine::GameToolkit::MainGameController is null, not initialized?");
    }
    gameController->step();
}

std::shared_ptr<VostrelEngine::CommonTraits::Image> MainGameController::takeScreenshot()
{
    return ioSystem->takeScreenshot();
}

std::shared_ptr<VostrelEngine::GameToolkit::PelmoFrontend::Window> MainGameController::getWindow()
{
    std::cout << (window ? "MainGameController::getWindow() != nullptr" : "MainGameController::getWindow() == nullptr")
              << std::endl;
    return window;
}

} // namespace Voxmere
