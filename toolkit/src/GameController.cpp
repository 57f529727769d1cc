/*
 * Provides the shared base behaviour of game controllers: holding the IO system, renderer, game
 * data and current message, and reporting completion to a listener. setIOSystem() must supply a
 * system with a renderer before beforeStart() runs.
 */
#include <VostrelEngineGameToolkit/GameController.h>

#include <cstdlib>
#include <stdexcept>

namespace VostrelEngine::GameToolkit {

void GameController::beforeStart()
{
    // Without a renderer the whole process ends with status 1; exit() does not unwind the stack,
    // so destructors of local objects are skipped.
    if (!ioSystem || !ioSystem->renderer) {
        exit(1);
    }
    // Read again here because the system's renderer may have been set after setIOSystem() stored
    // its copy.
    renderer = ioSystem->renderer;
}

void GameController::beforeStop() { }

void GameController::setGameData(std::shared_ptr<DrovikGameData> gameData) { this->gameData = std::move(gameData); }

// Reaching this body means that nothing handled the finish, so it throws instead of losing the
// notification.
void GameController::controllerDidFinish(VostrelCore::Controller*, std::shared_ptr<std::string>)
{
    throw std::logic_error("unhandled empty controller did finish notify");
}

void GameController::receivedActionFromSender(int, VostrelCore::Object*) { }

void GameController::notifyListenerAboutControllerDidFinish(GameController* controller,
                                                            std::shared_ptr<std::string> message)
{
    // Without a listener the message is dropped silently.
    if (listener) {
        listener->controllerDidFinish(controller, message);
    }
}

void GameController::handleControllerMessage() { }

void GameController::clearControllerMessage() { controllerMessage = nullptr; }

void GameController::setIOSystem(std::shared_ptr<DrovikIOSystem> ioSystem)
{
    this->ioSystem = std::move(ioSystem);
    // Uses the member, since the parameter of the same name is empty after the move. A null system
    // also clears the renderer.
    renderer = this->ioSystem ? this->ioSystem->renderer : nullptr;
}

void GameController::setGameController(MainGameController* gameController) { this->gameController = gameController; }

MainGameController* GameController::getGameController() { return gameController; }

std::shared_ptr<DrovikGameData> GameController::getGameData() { return gameData; }

void GameController::setControllerMessage(std::shared_ptr<VostrelCore::Message> message)
{
    controllerMessage = std::move(message);
}

std::shared_ptr<VostrelCore::Message> GameController::getControllerMessage() { return controllerMessage; }

void GameController::clearMessage() { clearControllerMessage(); }

} // namespace VostrelEngine::GameToolkit
