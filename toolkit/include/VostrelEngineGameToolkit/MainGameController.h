#pragma once

#include <VostrelEngineGameToolkit/GameController.h>

#include <VostrelCore/Message.h>
#include <VostrelCore/ResourcesManager.h>

#include <chrono>
#include <map>
#include <memory>

namespace VostrelEngine::GameToolkit {

// Owns the controllers, maps states to them, makes one current and runs the main loop that steps it.
// Always created through std::make_shared.
//
// Calling order: setControllerForState for each state, setIOSystem with an initialised IO system,
// initializeGameFromState, startGameLoop.
class MainGameController : public GameController, public std::enable_shared_from_this<MainGameController> {
public:
    // Seeds rand() and creates the resources manager.
    MainGameController();

    // Steps the current controller; throws when there is none.
    void step() override;
    // Called by the loop with a pending message; does nothing here.
    virtual void handleGameControllerMessage(std::shared_ptr<VostrelCore::Message> message);

    // Hands the resources manager to the IO system, then keeps it. The renderer is taken in beforeStart().
    void setIOSystem(std::shared_ptr<DrovikIOSystem> ioSystem);
    // Replaces the controller of that state, if any.
    void setControllerForState(std::shared_ptr<GameController> controller, int state);
    // New game data and objects context (with the IO system subscribed), then switchToState(state).
    void initializeGameFromState(int state);
    // Ends the process with status 1 when no controller is registered for the state.
    void switchToState(int state);
    // Stops the current controller and hands the new one the services; nothing happens when it is current already.
    void setCurrentController(std::shared_ptr<GameController> controller);
    // At most one message is pending; a later one replaces it.
    void setGameControllerMessage(std::shared_ptr<VostrelCore::Message> message);
    void pollGameControllerMessage();

    void setIsRunning(bool isRunning);
    void startGameLoop();
    // Runs frames until setIsRunning(false) is seen, after the next frame's message poll. A frame begins once
    // the clock in whole milliseconds is more than 16 ms past the previous frame's start; the wait sleeps. In a
    // web page the browser calls the frames instead, and this never returns.
    // Ends the process with status 3 when a frame finds no current controller.
    void gameLoop();

    std::shared_ptr<VostrelCore::ResourcesManager> resourcesManager;
    int currentState = 0;
    std::map<int, std::shared_ptr<GameController>> statesToControllers;
    std::shared_ptr<VostrelCore::Message> gameControllerMessage;
    std::shared_ptr<GameController> currentController;
    bool isRunning = false;
    std::chrono::system_clock::time_point lastStepTime;

private:
    // Returns the time at which the next frame may begin, read once the frame rule holds.
    std::chrono::system_clock::time_point waitForNextFrame();
    // The message poll and the step of one frame; false once the loop is to end.
    bool runFrame();
};

} // namespace VostrelEngine::GameToolkit
