#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>
#include <VostrelEngineGameToolkit/MainGameController.h>
#include <VostrelEngineGameToolkit/QuitSignals.h>

#include <VostrelCore/SharedNotNullPointer.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace VostrelEngine::GameToolkit {

namespace {

    using Clock = std::chrono::system_clock;

    // The frame rule counts the clock in whole milliseconds (truncated), so a frame begins 16 ms and a fraction
    // to 17 ms after the previous one, depending on where the previous start fell within its millisecond.
    constexpr long long framePeriodMilliseconds = 16;

    long long wholeMilliseconds(Clock::time_point time)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    }

} // namespace

MainGameController::MainGameController()
    : resourcesManager(std::make_shared<VostrelCore::ResourcesManager>())
    , lastStepTime(Clock::now())
{
    srand(time(nullptr));
}

void MainGameController::step()
{
    if (!currentController) {
        VostrelCore::Utils::throwRuntimeException(
            " VostrelEngine::GameToolkit::MainGameController exception - current controller is null, state machine is "
            "not initialized?");
    }
    currentController->step();
}

void MainGameController::handleGameControllerMessage(std::shared_ptr<VostrelCore::Message>) { }

void MainGameController::setIOSystem(std::shared_ptr<DrovikIOSystem> ioSystem)
{
    auto present = VostrelCore::Utils::Shortcuts::toNotNull(ioSystem).sharedPointer();
    present->resourcesManager = resourcesManager;
    this->ioSystem = present;
}

void MainGameController::setControllerForState(std::shared_ptr<GameController> controller, int state)
{
    statesToControllers[state] = std::move(controller);
}

void MainGameController::initializeGameFromState(int state)
{
    gameData = std::make_shared<DrovikGameData>();
    objectsContext = std::make_shared<DrovikObjectsContext>();
    objectsContext->setObjects(gameData->getGameObjects());
    objectsContext->subscribe(ioSystem);
    beforeStart();
    switchToState(state);
}

void MainGameController::switchToState(int state)
{
    currentState = state;
    auto controller = statesToControllers[state];
    if (!controller) {
        exit(1);
    }
    setCurrentController(controller);
}

void MainGameController::setCurrentController(std::shared_ptr<GameController> controller)
{
    if (controller == currentController) {
        return;
    }
    if (currentController) {
        currentController->beforeStop();
    }
    currentController = controller;
    if (!ioSystem) {
        VostrelCore::Utils::throwRuntimeException(
            "VostrelEngineGameToolkit::MainGameController can't set current controller ioSystem is nullptr");
    }
    controller->setIOSystem(ioSystem);
    controller->setGameData(gameData);
    controller->objectsContext = objectsContext;
    controller->setGameController(this);
    controller->listener = this;
    controller->beforeStart();
}

void MainGameController::setGameControllerMessage(std::shared_ptr<VostrelCore::Message> message)
{
    gameControllerMessage = std::move(message);
}

void MainGameController::pollGameControllerMessage()
{
    if (gameControllerMessage) {
        handleGameControllerMessage(gameControllerMessage);
    }
    // Whatever the handler set meanwhile is dropped as well.
    gameControllerMessage = nullptr;
}

void MainGameController::setIsRunning(bool isRunning) { this->isRunning = isRunning; }

void MainGameController::startGameLoop()
{
    setIsRunning(true);
    gameLoop();
}

Clock::time_point MainGameController::waitForNextFrame()
{
    auto lastMilliseconds = wholeMilliseconds(lastStepTime);
    auto frameMayBegin = Clock::time_point(std::chrono::milliseconds(lastMilliseconds + framePeriodMilliseconds + 1));
    // Sleeping wakes up tens of microseconds late, well within the millisecond in which the frame may begin, so
    // the loop sleeps right up to it instead of watching the clock (which costs the idle editor processor time).
    for (;;) {
        auto now = Clock::now();
        if (wholeMilliseconds(now) > lastMilliseconds + framePeriodMilliseconds) {
            return now;
        }
        std::this_thread::sleep_until(frameMayBegin);
    }
}

#ifdef __EMSCRIPTEN__
// A web page must hand the browser back its thread between frames: the browser calls each frame itself, when it
// is about to show one, and this call never returns (nor do its callers, whose objects stay).
void MainGameController::gameLoop()
{
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto* controller = static_cast<MainGameController*>(self);
            FrameBufferedOutput::flushFrame();
            controller->lastStepTime = Clock::now();
            if (!controller->runFrame()) {
                emscripten_cancel_main_loop();
            }
        },
        this, 0, true);
}
#else
void MainGameController::gameLoop()
{
    for (;;) {
        // A frame's lines go out together, before the loop waits for the next frame and its input.
        FrameBufferedOutput::flushFrame();
        lastStepTime = waitForNextFrame();
        if (!runFrame()) {
            return;
        }
    }
}
#endif

bool MainGameController::runFrame()
{
    pollGameControllerMessage();
    if (!isRunning) {
        return false;
    }
    QuitSignals::exitIfReceived();
    if (!currentController) {
        exit(3);
    }
    step();
    return true;
}

} // namespace VostrelEngine::GameToolkit
