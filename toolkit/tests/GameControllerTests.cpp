/*
 * Checks the life of game controllers: how MainGameController wires them up, switches between them
 * and runs them in its loop. Controllers are registered by state number; initialising from a state
 * creates the game data and objects context and makes that state's controller current, handing it
 * the shared services before beforeStart. The loop then steps the current controller, passes on a
 * pending message and keeps the frame spacing. An I/O system with a renderer has to be set before
 * initialising, otherwise the process exits.
 */
#include "PointerMatchers.h"

#include <VostrelEngineGameToolkit/GameController.h>
#include <VostrelEngineGameToolkit/MainGameController.h>
#include <VostrelEngineGameToolkit/QuitSignals.h>
#include <VoxmereTesting/ChildRun.h>
#include <VoxmereTesting/Text.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

using testing::_;
using testing::InSequence;
using testing::Invoke;
using testing::NiceMock;
using testing::StrEq;
using testing::StrictMock;
using testing::ThrowsMessage;
using VostrelEngine::GameToolkit::GameController;
using VostrelEngine::GameToolkit::MainGameController;
using VostrelEngine::GameToolkit::QuitSignals;

namespace {

using VostrelEngineGameToolkitTests::Is;

using VoxmereTesting::text;

std::shared_ptr<VostrelCore::Message> message(const char* title)
{
    return std::make_shared<VostrelCore::Message>(text(title), text(""));
}

// Gives the I/O system a renderer to hand out; the tests only compare its pointer.
class FakeRenderer : public DrovikRenderer {
public:
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot() override { return nullptr; }
};

class MockIOSystem : public DrovikIOSystem {
public:
    MOCK_METHOD(void, objectsContextObjectAdded,
                (std::shared_ptr<DrovikObjectsContext>, std::shared_ptr<VostrelCore::Object>), (override));
};

// The mocked methods are the ones MainGameController calls on a controller. setIOSystem is not
// mocked, so its real code runs and the tests can inspect ioSystem and renderer. The mocked
// setGameData stores nothing, so the data has to be checked in the call's argument.
class MockGameController : public GameController {
public:
    MOCK_METHOD(void, step, (), (override));
    MOCK_METHOD(void, beforeStart, (), (override));
    MOCK_METHOD(void, beforeStop, (), (override));
    MOCK_METHOD(void, setGameData, (std::shared_ptr<DrovikGameData>), (override));
    MOCK_METHOD(void, controllerDidFinish, (VostrelCore::Controller*, std::shared_ptr<std::string>), (override));
};

// Replaces just the message handler; the loop, the polling and the state machine under test stay
// real.
class MockMainGameController : public MainGameController {
public:
    MOCK_METHOD(void, handleGameControllerMessage, (std::shared_ptr<VostrelCore::Message>), (override));
};

std::shared_ptr<MockIOSystem> ioSystemWithRenderer()
{
    // NiceMock keeps calls that a test does not care about from printing warnings.
    auto ioSystem = std::make_shared<NiceMock<MockIOSystem>>();
    ioSystem->renderer = std::make_shared<FakeRenderer>();
    return ioSystem;
}

std::shared_ptr<VostrelCore::Object> identifiedObject()
{
    auto object = std::make_shared<VostrelCore::Object>();
    object->setClassIdentifier(text("Cube"));
    object->setInstanceIdentifier(text("cube"));
    return object;
}

// ---- GameController

TEST(GameControllerTest, StartsWithNothingAttached)
{
    GameController controller;
    EXPECT_EQ(controller.listener, nullptr);
    EXPECT_EQ(controller.ioSystem, nullptr);
    EXPECT_EQ(controller.renderer, nullptr);
    EXPECT_EQ(controller.getGameData(), nullptr);
    EXPECT_EQ(controller.getGameController(), nullptr);
    EXPECT_EQ(controller.getControllerMessage(), nullptr);
    EXPECT_EQ(controller.objectsContext, nullptr);
}

TEST(GameControllerTest, SetIOSystemCopiesTheRendererEvenWhenItIsStillMissing)
{
    GameController controller;
    auto ioSystem = std::make_shared<DrovikIOSystem>();
    controller.setIOSystem(ioSystem);
    EXPECT_EQ(controller.ioSystem, ioSystem);
    // The I/O system has no renderer yet, and setting it copies that null without complaint.
    EXPECT_EQ(controller.renderer, nullptr);

    ioSystem->renderer = std::make_shared<FakeRenderer>();
    // Takes the renderer again from the I/O system, so one that was created after setIOSystem
    // still arrives.
    controller.beforeStart();
    EXPECT_EQ(controller.renderer, ioSystem->renderer);

    auto other = ioSystemWithRenderer();
    controller.setIOSystem(other);
    EXPECT_EQ(controller.renderer, other->renderer);
}

// clearMessage and clearControllerMessage empty the same slot, so the message is set again between
// them.
TEST(GameControllerTest, MessageSlotIsSetReadAndCleared)
{
    GameController controller;
    auto note = message("note");
    controller.setControllerMessage(note);
    EXPECT_EQ(controller.getControllerMessage(), note);
    controller.clearMessage();
    EXPECT_EQ(controller.getControllerMessage(), nullptr);
    controller.setControllerMessage(note);
    controller.clearControllerMessage();
    EXPECT_EQ(controller.getControllerMessage(), nullptr);
}

// The base implementation always throws here; a controller that listens to others has to override
// it.
TEST(GameControllerTest, UnhandledDidFinishIsALogicError)
{
    GameController controller;
    EXPECT_THAT([&] { controller.controllerDidFinish(&controller, text("done")); },
                ThrowsMessage<std::logic_error>(StrEq("unhandled empty controller did finish notify")));
}

TEST(GameControllerTest, DidFinishGoesToTheListenerWhenThereIsOne)
{
    GameController finishing;
    auto done = text("done");
    // Without a listener the notification is dropped silently; it does not fall back on the
    // controller's own handler, which would throw.
    finishing.notifyListenerAboutControllerDidFinish(&finishing, done);

    // Declared after the finishing controller, which refers to it by a plain pointer. StrictMock
    // makes any other call fail the test.
    StrictMock<MockGameController> listener;
    finishing.listener = &listener;
    EXPECT_CALL(listener, controllerDidFinish(&finishing, done));
    finishing.notifyListenerAboutControllerDidFinish(&finishing, done);
}

// EXPECT_EXIT runs its statement in a child process. The pattern "^$" demands that nothing is
// written to standard error, so exit status 1 is the only sign.
TEST(GameControllerDeathTest, StartingWithoutIOSystemOrRendererEndsTheProcess)
{
    EXPECT_EXIT(GameController().beforeStart(), testing::ExitedWithCode(1), "^$");
    EXPECT_EXIT(
        {
            GameController controller;
            controller.setIOSystem(std::make_shared<DrovikIOSystem>());
            controller.beforeStart();
        },
        testing::ExitedWithCode(1), "^$");
}

// ---- MainGameController: set-up and state machine

class MainGameControllerTest : public testing::Test {
protected:
    std::shared_ptr<MainGameController> main = std::make_shared<MainGameController>();
    std::shared_ptr<MockIOSystem> ioSystem = ioSystemWithRenderer();
    // A strict mock fails on any call without an expectation, so the tests below also prove which
    // calls are not made.
    std::shared_ptr<StrictMock<MockGameController>> editor = std::make_shared<StrictMock<MockGameController>>();
};

TEST_F(MainGameControllerTest, StartsCreatedButNotInitialised)
{
    // Reading the clock before and after construction brackets lastStepTime without assuming an
    // exact value.
    auto before = std::chrono::system_clock::now();
    MainGameController fresh;
    EXPECT_NE(fresh.resourcesManager, nullptr);
    EXPECT_FALSE(fresh.isRunning);
    EXPECT_GE(fresh.lastStepTime, before);
    EXPECT_LE(fresh.lastStepTime, std::chrono::system_clock::now());
    EXPECT_EQ(fresh.currentController, nullptr);
    EXPECT_EQ(fresh.getGameData(), nullptr);
    EXPECT_EQ(fresh.objectsContext, nullptr);
    EXPECT_EQ(fresh.ioSystem, nullptr);
}

// Differs from the plain GameController: the renderer is not copied here but during
// initialisation. The resources manager goes the other way, from the main controller to the I/O
// system.
TEST_F(MainGameControllerTest, SetIOSystemHandsOverTheResourcesManagerButNotYetTakesTheRenderer)
{
    main->setIOSystem(ioSystem);
    EXPECT_EQ(main->ioSystem, ioSystem);
    EXPECT_EQ(ioSystem->resourcesManager, main->resourcesManager);
    EXPECT_EQ(main->renderer, nullptr);
    EXPECT_THAT([&] { main->setIOSystem(nullptr); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Excepted not null, but got null shared_ptr at SharedNotNullPointer constructor")));
}

// Both controllers are strict mocks without expectations, so registering must not call any of
// their mocked methods. The second one takes over the map entry of the first.
TEST_F(MainGameControllerTest, RegisteringAControllerTouchesNothingAndReplacesTheEarlierOne)
{
    auto replaced = std::make_shared<StrictMock<MockGameController>>();
    main->setControllerForState(replaced, 1);
    main->setControllerForState(editor, 1);
    EXPECT_EQ(main->statesToControllers.at(1), editor);
    EXPECT_EQ(main->statesToControllers.size(), 1u);
    EXPECT_EQ(main->currentController, nullptr);
}

// Fixes the order of the set-up. The checks run inside the mocked calls, since looking afterwards
// would show just the final state. At setGameData the I/O system and renderer are in place;
// context, message controller and listener follow, and all must be there when beforeStart runs.
TEST_F(MainGameControllerTest, InitializeGivesTheCurrentControllerTheServicesInOrder)
{
    main->setControllerForState(editor, 1);
    main->setIOSystem(ioSystem);
    // Makes the two expectations below hold in this order only.
    InSequence order;
    EXPECT_CALL(*editor, setGameData(_)).WillOnce(Invoke([&](std::shared_ptr<DrovikGameData> gameData) {
        EXPECT_EQ(gameData, main->getGameData());
        EXPECT_EQ(editor->ioSystem, ioSystem);
        EXPECT_EQ(editor->renderer, ioSystem->renderer);
        EXPECT_EQ(editor->objectsContext, nullptr);
        EXPECT_EQ(editor->getGameController(), nullptr);
        EXPECT_EQ(editor->listener, nullptr);
    }));
    EXPECT_CALL(*editor, beforeStart()).WillOnce(Invoke([&] {
        EXPECT_EQ(editor->objectsContext, main->objectsContext);
        EXPECT_EQ(editor->getGameController(), main.get());
        EXPECT_EQ(editor->listener, main.get());
    }));

    main->initializeGameFromState(1);
    EXPECT_EQ(main->currentState, 1);
    EXPECT_EQ(main->currentController, editor);
    EXPECT_EQ(main->renderer, ioSystem->renderer);
    ASSERT_NE(main->getGameData(), nullptr);
    ASSERT_NE(main->objectsContext, nullptr);
}

TEST_F(MainGameControllerTest, TheContextWorksOnTheGameObjectsAndReachesTheIOSystem)
{
    // A real controller is used because setGameData and beforeStart should do their normal work
    // here.
    auto controller = std::make_shared<GameController>();
    main->setControllerForState(controller, 1);
    main->setIOSystem(ioSystem);
    main->initializeGameFromState(1);
    auto cube = identifiedObject();
    EXPECT_CALL(*ioSystem, objectsContextObjectAdded(Is(main->objectsContext.get()), cube));

    // Adding through the controller's context has two effects: the object lands in the main
    // controller's game data, and the I/O system is told about it.
    controller->objectsContext->addObject(cube);
    EXPECT_EQ(main->getGameData()->getGameObjects()->objectAtIndex(0), cube);
    EXPECT_EQ(controller->renderer, ioSystem->renderer);
}

TEST_F(MainGameControllerTest, InitializingAgainStartsANewEmptyGameWithTheIOSystemSubscribed)
{
    auto controller = std::make_shared<GameController>();
    main->setControllerForState(controller, 1);
    main->setIOSystem(ioSystem);
    main->initializeGameFromState(1);
    // Holding on to the old data and context keeps them alive, so the new ones cannot get the same
    // addresses and the comparisons below mean something.
    auto firstData = main->getGameData();
    auto firstContext = main->objectsContext;
    firstContext->addObject(identifiedObject());

    main->initializeGameFromState(1);
    EXPECT_NE(main->getGameData(), firstData);
    EXPECT_NE(main->objectsContext, firstContext);
    EXPECT_EQ(main->objectsContext->size(), 0);
    auto cube = identifiedObject();
    // A new context needs its own subscription; without it, objects added after a restart would
    // not reach the I/O system.
    EXPECT_CALL(*ioSystem, objectsContextObjectAdded(Is(main->objectsContext.get()), cube));
    main->objectsContext->addObject(cube);
}

TEST_F(MainGameControllerTest, SwitchingStopsTheOldControllerBeforeTheNewOneHearsAnything)
{
    auto other = std::make_shared<StrictMock<MockGameController>>();
    main->setIOSystem(ioSystem);
    main->setControllerForState(editor, 1);
    main->setControllerForState(other, 2);
    // Covers the first controller's start. This comes before the sequence below, which is about
    // the switch alone.
    EXPECT_CALL(*editor, setGameData(_));
    EXPECT_CALL(*editor, beforeStart());
    main->initializeGameFromState(1);

    InSequence order;
    EXPECT_CALL(*editor, beforeStop());
    // Switching hands over the existing game data; unlike initialising, it does not start a new
    // game.
    EXPECT_CALL(*other, setGameData(main->getGameData()));
    EXPECT_CALL(*other, beforeStart());
    main->switchToState(2);
    EXPECT_EQ(main->currentController, other);
    EXPECT_EQ(main->currentState, 2);
}

// Each expectation allows one call, so a second set-up would fail, and so would beforeStop, which
// is not expected at all.
TEST_F(MainGameControllerTest, MakingTheCurrentControllerCurrentAgainCallsNothing)
{
    main->setIOSystem(ioSystem);
    main->setControllerForState(editor, 1);
    EXPECT_CALL(*editor, setGameData(_));
    EXPECT_CALL(*editor, beforeStart());
    main->initializeGameFromState(1);

    // Tries both ways in: directly by controller and through the state number.
    main->setCurrentController(editor);
    main->switchToState(1);
}

TEST_F(MainGameControllerTest, WithoutIOSystemTheNewControllerIsCurrentButReceivesNothing)
{
    EXPECT_THAT([&] { main->setCurrentController(editor); },
                ThrowsMessage<std::runtime_error>(StrEq(
                    "VostrelEngineGameToolkit::MainGameController can't set current controller ioSystem is nullptr")));
    // The controller is assigned before the missing I/O system is noticed, and the exception does
    // not undo that. None of the services has been handed over.
    EXPECT_EQ(main->currentController, editor);
    EXPECT_EQ(editor->ioSystem, nullptr);
    EXPECT_EQ(editor->listener, nullptr);
}

TEST_F(MainGameControllerTest, StepRunsTheCurrentControllerAndNeedsOne)
{
    // Called directly without a controller, step throws; the loop treats the same situation
    // differently, as the last test shows.
    EXPECT_THAT([&] { main->step(); }, ThrowsMessage<std::runtime_error>(
                                           StrEq(" VostrelEngine::GameToolkit::MainGameController exception - "
                                                 "current controller is null, state machine is not initialized?")));
    main->setIOSystem(ioSystem);
    main->setControllerForState(editor, 1);
    EXPECT_CALL(*editor, setGameData(_));
    EXPECT_CALL(*editor, beforeStart());
    main->initializeGameFromState(1);
    EXPECT_CALL(*editor, step()).Times(2);
    main->step();
    main->step();
}

// The main controller is the listener but keeps the base handler, so the notification comes back
// as an exception through the controller that sent it.
TEST_F(MainGameControllerTest, TheMainControllerDoesNotHandleDidFinish)
{
    auto controller = std::make_shared<GameController>();
    main->setControllerForState(controller, 1);
    main->setIOSystem(ioSystem);
    main->initializeGameFromState(1);
    EXPECT_THAT([&] { controller->notifyListenerAboutControllerDidFinish(controller.get(), text("done")); },
                ThrowsMessage<std::logic_error>(StrEq("unhandled empty controller did finish notify")));
}

// At namespace scope because atexit takes a plain function, and a lambda that captures variables
// does not convert to one.
int* observedState = nullptr;

TEST(MainGameControllerDeathTest, SwitchingToAStateWithoutControllerEndsTheProcessAfterNotingTheState)
{
    auto main = std::make_shared<MainGameController>();
    main->setIOSystem(ioSystemWithRenderer());
    // The exit handler prints the state to standard error, where EXPECT_EXIT can match it. Seeing
    // 7 shows that currentState is written before the search for a controller ends the process.
    EXPECT_EXIT(
        {
            observedState = &main->currentState;
            atexit([] { fprintf(stderr, "state %d", *observedState); });
            main->switchToState(7);
        },
        testing::ExitedWithCode(1), "^state 7$");
}

TEST(MainGameControllerDeathTest, InitializingWithoutIOSystemEndsTheProcess)
{
    auto main = std::make_shared<MainGameController>();
    main->setControllerForState(std::make_shared<GameController>(), 1);
    // Initialising needs the I/O system for the new context and controller. Its absence ends the
    // process with status 1 and no exception.
    EXPECT_EXIT(main->initializeGameFromState(1), testing::ExitedWithCode(1), "^$");
}

TEST(MainGameControllerDeathTest, InitializingWithAnIOSystemWithoutRendererEndsTheProcess)
{
    auto main = std::make_shared<MainGameController>();
    main->setControllerForState(std::make_shared<GameController>(), 1);
    // The I/O system itself is accepted without a renderer; the process ends later, during
    // initialisation.
    main->setIOSystem(std::make_shared<DrovikIOSystem>());
    EXPECT_EXIT(main->initializeGameFromState(1), testing::ExitedWithCode(1), "^$");
}

// ---- Messages and the main loop

class MainLoopTest : public testing::Test {
protected:
    // Puts the main controller in state 1 with the editor current. The two expectations have to
    // come before initialising, because the strict mock would reject the calls otherwise.
    void SetUp() override
    {
        main->setIOSystem(ioSystem);
        main->setControllerForState(editor, 1);
        EXPECT_CALL(*editor, setGameData(_));
        EXPECT_CALL(*editor, beforeStart());
        main->initializeGameFromState(1);
    }

    std::shared_ptr<StrictMock<MockMainGameController>> main = std::make_shared<StrictMock<MockMainGameController>>();
    std::shared_ptr<MockIOSystem> ioSystem = ioSystemWithRenderer();
    std::shared_ptr<StrictMock<MockGameController>> editor = std::make_shared<StrictMock<MockGameController>>();
};

// There is a single slot, not a queue: the second message overwrites the first before it is
// delivered. The second poll finds the slot empty, and a repeated delivery would break the one
// expected call.
TEST_F(MainLoopTest, APendingMessageIsDeliveredOnceAndALaterOneReplacesIt)
{
    auto replaced = message("replaced");
    auto delivered = message("delivered");
    main->setGameControllerMessage(replaced);
    main->setGameControllerMessage(delivered);
    EXPECT_CALL(*main, handleGameControllerMessage(delivered));

    main->pollGameControllerMessage();
    main->pollGameControllerMessage();
    EXPECT_EQ(main->gameControllerMessage, nullptr);
}

// The slot is cleared after the handler returns, so a message set from inside the handler is wiped
// with the one being handled. Code that answers a message with another has to send it later.
TEST_F(MainLoopTest, AMessageSetWhileHandlingIsDiscarded)
{
    auto first = message("first");
    main->setGameControllerMessage(first);
    EXPECT_CALL(*main, handleGameControllerMessage(first)).WillOnce(Invoke([&](auto) {
        main->setGameControllerMessage(message("second"));
    }));

    main->pollGameControllerMessage();
    EXPECT_EQ(main->gameControllerMessage, nullptr);
    main->pollGameControllerMessage();
}

// Follows two steps that each leave a message. The first message arrives after lastStepTime has
// moved on and before the second step. The second step also stops the loop, yet its message is
// still delivered, again at a newer lastStepTime, and no third step follows.
TEST_F(MainLoopTest, AMessageReachesTheNextFrameBeforeItsStepAndStoppingWaitsForThatFrame)
{
    auto note = message("note");
    std::vector<std::chrono::system_clock::time_point> events;
    InSequence order;
    EXPECT_CALL(*editor, step()).WillOnce(Invoke([&] {
        events.push_back(main->lastStepTime);
        main->setGameControllerMessage(note);
    }));
    EXPECT_CALL(*main, handleGameControllerMessage(note)).WillOnce(Invoke([&](auto) {
        events.push_back(main->lastStepTime);
    }));
    EXPECT_CALL(*editor, step()).WillOnce(Invoke([&] {
        main->setIsRunning(false);
        main->setGameControllerMessage(note);
    }));
    EXPECT_CALL(*main, handleGameControllerMessage(note)).WillOnce(Invoke([&](auto) {
        events.push_back(main->lastStepTime);
    }));

    main->startGameLoop();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_GT(events[1], events[0]);
    EXPECT_GT(events[2], events[1]);
    EXPECT_FALSE(main->isRunning);
}

TEST_F(MainLoopTest, AQuitSignalEndsTheProcessAtTheNextFrameAfterItsExitHandlers)
{
    auto run = VoxmereTesting::runInChild([&](int) {
        // Installed before the loop, since the default action of SIGTERM would end the process
        // inside raise, before the exit handlers run.
        QuitSignals::install();
        std::atexit([] { std::printf("exit handlers ran\n"); });
        EXPECT_CALL(*editor, step()).WillRepeatedly(Invoke([] {
            std::printf("step\n");
            std::raise(SIGTERM);
        }));
        main->startGameLoop();
        return 0;
    });
    // The child still dies by the signal and not with an ordinary exit status, so its parent can
    // tell why it ended. A single "step" in the output shows that no further frame was stepped.
    EXPECT_EQ(run.signal, SIGTERM);
    EXPECT_EQ(run.output, "step\nexit handlers ran\n");
}

// Cuts the time to whole milliseconds, the unit in which the frame spacing is compared.
long long wholeMilliseconds(std::chrono::system_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

// The gap has to exceed 16 after both times are cut to milliseconds. A frame at 100.9 ms counts as
// 100, so the next may begin at 117.0, a real gap of 16.1 ms. That is why the raw difference is
// not compared.
TEST_F(MainLoopTest, AFrameBeginsOnlyMoreThanSixteenWholeMillisecondsAfterThePrevious)
{
    std::vector<std::chrono::system_clock::time_point> starts;
    EXPECT_CALL(*editor, step()).Times(12).WillRepeatedly(Invoke([&] {
        auto now = std::chrono::system_clock::now();
        EXPECT_LE(main->lastStepTime, now);
        starts.push_back(main->lastStepTime);
        if (starts.size() == 12) {
            main->setIsRunning(false);
        }
    }));
    // Read before the loop starts: even the first frame keeps its distance from this time.
    auto constructed = main->lastStepTime;

    main->startGameLoop();
    ASSERT_EQ(starts.size(), 12u);
    EXPECT_GT(wholeMilliseconds(starts[0]), wholeMilliseconds(constructed) + 16);
    for (size_t frame = 1; frame < starts.size(); frame++) {
        EXPECT_GT(wholeMilliseconds(starts[frame]), wholeMilliseconds(starts[frame - 1]) + 16) << frame;
    }
}

// The first step outlasts the frame period, so the second frame is due at once. The third then
// waits a full period after the second; time lost in the long frame is not made up with a burst of
// short ones.
TEST_F(MainLoopTest, ALongFrameIsFollowedAtOnceButNotCaughtUp)
{
    std::vector<std::chrono::system_clock::time_point> starts;
    std::chrono::system_clock::time_point longFrameEnded;
    EXPECT_CALL(*editor, step()).Times(3).WillRepeatedly(Invoke([&] {
        starts.push_back(main->lastStepTime);
        if (starts.size() == 1) {
            // Long enough that the next frame is already due when this one ends.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            longFrameEnded = std::chrono::system_clock::now();
        } else if (starts.size() == 3) {
            main->setIsRunning(false);
        }
    }));

    main->startGameLoop();
    ASSERT_EQ(starts.size(), 3u);
    // Measured from the end of the long frame, however late the sleep woke up: no frame period is waited.
    EXPECT_LT(starts[1] - longFrameEnded, std::chrono::milliseconds(16));
    // Spacing counts from the late start of the second frame, not from the time it should have
    // started.
    EXPECT_GT(wholeMilliseconds(starts[2]), wholeMilliseconds(starts[1]) + 16);
}

TEST_F(MainLoopTest, AnExceptionFromAStepLeavesTheLoop)
{
    EXPECT_CALL(*editor, step()).WillOnce(Invoke([] { throw std::runtime_error("step failed"); }));
    EXPECT_THAT([&] { main->startGameLoop(); }, ThrowsMessage<std::runtime_error>(StrEq("step failed")));
    // The exception passes straight through the loop and isRunning stays true, so the flag alone
    // does not tell that the loop is active.
    EXPECT_TRUE(main->isRunning);
}

TEST(MainLoopDeathTest, AFrameWithoutCurrentControllerEndsTheProcessWithStatusThree)
{
    auto main = std::make_shared<MainGameController>();
    // Inside the loop the missing controller ends the process with status 3, where calling step
    // directly throws. The time limit between frames still applies before that.
    EXPECT_EXIT(main->startGameLoop(), testing::ExitedWithCode(3), "^$");
}

} // namespace
