/*
 * Runs the Pelmo frontend against a real SDL window and checks the facade, the toolkit IO system
 * behind it and the window wrapper. Tests on the fixture go through IOSystem::initialize() and
 * then inspect the objects it connected, draw frames or feed SDL events. The others build
 * DrovikIOPelmoSystem or Window directly, to pin down what holds before initialization or without
 * a window. Scene changes travel from a DrovikObjectsContext to the subscribed IO system and on to
 * its renderer. Several checks read captured standard output, so the logged lines are part of what
 * is tested.
 */
#include "FrontendTestSupport.h"

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoInputController.h>
#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>
#include <VostrelEngineGameToolkitPelmo/IOSystem.h>
#include <VostrelEngineGameToolkitPelmo/Window.h>

#include <VostrelEngineGameToolkit/DrovikAudioPlayer.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VoxmereTesting/WindowSize.h>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

using namespace FrontendTests;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;
using VostrelEngine::GameToolkit::PelmoFrontend::IOSystem;
using VostrelEngine::GameToolkit::PelmoFrontend::Window;
using VoxmereTesting::windowSize;

namespace {

class IOSystemTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The IO system and its renderer hold each other for the life of the process; a test ends sooner.
        if (auto pelmoIOSystem = ioSystem.getPelmoIOSystem()) {
            // Dropping the renderer's pointer opens the ownership cycle before the fixture's
            // ioSystem member is destroyed; otherwise each test would keep its system alive. The
            // surrounding check covers a test that ends before a system exists.
            pelmoIOSystem->systemRenderer->ioSystem.reset();
        }
    }

    IOSystem ioSystem;
};

TEST_F(IOSystemTest, InitializeOpensTheEditorWindow)
{
    testing::internal::CaptureStdout();
    ioSystem.initialize();
    std::string output = testing::internal::GetCapturedStdout();

    // The first group ties the initialize line to the start of a line, and the repeated middle
    // group lets other log lines stand between it and the Pelmo line. The order of the two is
    // still enforced.
    EXPECT_THAT(output, ContainsRegex("(^|\n)IOSystem::initialize\\(\\)\n(.*\n)*Pelmo Desktop Initialize\n"));
    SDL_Window* window = ioSystem.getWindow()->sdlWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowSize(window), std::make_pair(1024, 576));
    EXPECT_STREQ(SDL_GetWindowTitle(window), "VostrelEngineGameToolkitPelmo");
    Uint32 flags = SDL_GetWindowFlags(window);
    EXPECT_TRUE(flags & SDL_WINDOW_OPENGL);
    EXPECT_FALSE(flags & SDL_WINDOW_FULLSCREEN);

    testing::internal::CaptureStdout();
    // getInitialized() logs a line itself, so it gets a capture of its own and the output can be
    // compared in full.
    EXPECT_TRUE(ioSystem.getWindow()->getInitialized());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "VostrelEngineGameToolkitPelmo window getInitialized\n");
}

TEST_F(IOSystemTest, InitializeWiresTheToolkitIOSystem)
{
    ioSystem.initialize();
    auto pelmoIOSystem = ioSystem.getPelmoIOSystem();

    ASSERT_NE(pelmoIOSystem, nullptr);
    EXPECT_EQ(pelmoIOSystem->renderer, pelmoIOSystem->systemRenderer);
    // This back pointer closes the cycle that TearDown opens again.
    EXPECT_EQ(pelmoIOSystem->systemRenderer->ioSystem, pelmoIOSystem);
    EXPECT_NE(pelmoIOSystem->materialLibrary, nullptr);
    EXPECT_NE(pelmoIOSystem->audioPlayer, nullptr);
    EXPECT_EQ(pelmoIOSystem->resourcesManager, nullptr);

    ASSERT_NE(pelmoIOSystem->params, nullptr);
    EXPECT_EQ(pelmoIOSystem->params->width, 1024);
    EXPECT_EQ(pelmoIOSystem->params->height, 576);
    EXPECT_TRUE(pelmoIOSystem->params->windowed);
    EXPECT_EQ(*pelmoIOSystem->params->title, "VostrelEngineGameToolkitPelmo");

    // The field has the base controller type, which does not expose the window, so the concrete
    // type is recovered first. A failed cast gives null and the assertion stops the test before
    // the pointer is used.
    auto inputController = std::dynamic_pointer_cast<DrovikIOPelmoInputController>(pelmoIOSystem->inputController);
    ASSERT_NE(inputController, nullptr);
    EXPECT_NE(pelmoIOSystem->window, nullptr);
    // One SDL window must be shared by the input controller, the renderer, the IO system and the
    // facade, or input and drawing would refer to different windows.
    EXPECT_EQ(inputController->window, pelmoIOSystem->window);
    EXPECT_EQ(pelmoIOSystem->systemRenderer->window, pelmoIOSystem->window);
    EXPECT_EQ(ioSystem.getWindow()->sdlWindow, pelmoIOSystem->window);
}

TEST_F(IOSystemTest, StartsWithoutAnAudioDevice)
{
    // Has to precede initialize(), because SDL looks at the variable when its audio starts. A name
    // that matches no driver makes that start fail, and the last argument replaces a value already
    // in the environment.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1), 0);
    testing::internal::CaptureStdout();
    ioSystem.initialize();
    std::string output = testing::internal::GetCapturedStdout();

    auto pelmoIOSystem = ioSystem.getPelmoIOSystem();
    EXPECT_THAT(output, HasSubstr("Can't initialize sound system"));
    EXPECT_TRUE(ioSystem.getWindow()->getInitialized());
    EXPECT_NE(pelmoIOSystem->inputController, nullptr);
    // Missing sound must not stop the window or the input from starting. The audio player still
    // exists, and the failure surfaces as an exception only when something is played.
    ASSERT_NE(pelmoIOSystem->audioPlayer, nullptr);
    EXPECT_THAT([&] { pelmoIOSystem->audioPlayer->play(text(TEST_DATA_DIR "/none.json")); },
                ThrowsMessage<std::runtime_error>("Can't play audio - sound system is not initialized"));
}

TEST_F(IOSystemTest, ScreenshotIsTheFrameLastDrawn)
{
    ioSystem.initialize();
    auto pelmoIOSystem = ioSystem.getPelmoIOSystem();
    auto context = std::make_shared<DrovikObjectsContext>();
    // The subscription is what carries the later addObject call to the renderer; without it the
    // second frame would be as empty as the first.
    context->subscribe(pelmoIOSystem);

    pelmoIOSystem->renderer->render(nullptr);
    // Taken before the cube is added, to show that the centre pixel is black by itself and that
    // green there can only come from the cube.
    auto empty = ioSystem.takeScreenshot();
    // The cube straddles x = 0 and y = 0 in front of the viewer, so it covers the middle of the
    // 1024 by 576 frame, pixel (512, 288), and leaves the corner pixel (5, 5) as background.
    context->addObject(makeCube(green, -0.5f, -0.5f, -5));
    pelmoIOSystem->renderer->render(nullptr);
    auto withCube = ioSystem.takeScreenshot();

    ASSERT_EQ(withCube->getWidth(), 1024);
    ASSERT_EQ(withCube->getHeight(), 576);
    EXPECT_EQ(colorAt(empty, 512, 288), black);
    EXPECT_EQ(colorAt(withCube, 512, 288), green);
    EXPECT_EQ(colorAt(withCube, 5, 5), black);
}

TEST_F(IOSystemTest, InputControllerPollsTheOpenWindow)
{
    ioSystem.initialize();
    SDL_Event event {};
    event.type = SDL_QUIT;
    // The event waits in SDL's queue until pollKey() takes it out, so the push must come before
    // the poll and after initialize() has started SDL.
    SDL_PushEvent(&event);

    auto inputController = ioSystem.getPelmoIOSystem()->inputController;
    inputController->pollKey();
    EXPECT_TRUE(inputController->isExitKeyPressed());
}

TEST(PelmoIOSystemTest, FillParamsWritesTheDesktopSize)
{
    auto pelmoIOSystem = std::make_shared<DrovikIOPelmoSystem>();
    pelmoIOSystem->preInitialize();
    auto params = editorParams();
    // The parameters enter as 1024 by 576 and must leave with the desktop's size. The SDL query
    // used for comparison needs video to be running, which here rests on preInitialize().
    pelmoIOSystem->fillParams(params);

    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0) << SDL_GetError();
    EXPECT_EQ(params->width, desktop.w);
    EXPECT_EQ(params->height, desktop.h);
}

TEST(PelmoIOSystemTest, PreInitializeMakesTheBridgeAndItsFacadeButNoWindow)
{
    auto pelmoIOSystem = std::make_shared<DrovikIOPelmoSystem>();
    pelmoIOSystem->preInitialize();

    ASSERT_NE(pelmoIOSystem->systemRenderer, nullptr);
    EXPECT_NE(pelmoIOSystem->systemRenderer->pelmoController, nullptr);
    EXPECT_EQ(pelmoIOSystem->renderer, nullptr);
    EXPECT_EQ(pelmoIOSystem->window, nullptr);
    EXPECT_EQ(pelmoIOSystem->inputController, nullptr);
}

TEST(PelmoIOSystemTest, InitializeNeedsASharedOwner)
{
    DrovikIOPelmoSystem unshared;
    unshared.preInitialize();
    // The object lives on the stack, so no shared_ptr owns it and asking it for a shared pointer
    // to itself throws std::bad_weak_ptr. preInitialize() works without such an owner.
    EXPECT_THROW(unshared.initialize(editorParams()), std::bad_weak_ptr);
}

TEST(PelmoIOSystemTest, ListenerForwardsEveryNotificationToTheRenderer)
{
    // Replaces the four context callbacks with ones that append to a single string, so one
    // comparison checks the kind, order and number of notifications as well as the object each one
    // names.
    class RecordingRenderer : public DrovikIOPelmoSystemRenderer {
    public:
        void objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext>,
                                       std::shared_ptr<VostrelCore::Object> object) override
        {
            calls += "added " + *object->getInstanceIdentifier() + ";";
        }
        void objectsContextObjectUpdate(std::shared_ptr<DrovikObjectsContext>,
                                        std::shared_ptr<VostrelCore::Object> object) override
        {
            calls += "updated " + *object->getInstanceIdentifier() + ";";
        }
        void objectsContextAllObjectsRemoved(std::shared_ptr<DrovikObjectsContext> context) override
        {
            calls += context ? "all removed;" : "all removed without context;";
        }
        void objectsContextObjectRemoved(std::shared_ptr<DrovikObjectsContext>,
                                         std::shared_ptr<VostrelCore::Object> object) override
        {
            calls += "removed " + *object->getInstanceIdentifier() + ";";
        }
        std::string calls;
    };
    auto pelmoIOSystem = std::make_shared<DrovikIOPelmoSystem>();
    auto recording = std::make_shared<RecordingRenderer>();
    // Setting the renderer by hand skips preInitialize() and initialize(), so forwarding is tested
    // without a window.
    pelmoIOSystem->renderer = recording;
    auto context = std::make_shared<DrovikObjectsContext>();
    context->subscribe(pelmoIOSystem);
    auto tree = makeMarker("tree");

    context->addObject(tree);
    context->updateObject(tree);
    context->removeObject(tree);
    // The context is already empty here, yet the notification is still expected, and with a
    // context that is not null.
    context->removeAllObjects();
    EXPECT_EQ(recording->calls, "added tree;updated tree;removed tree;all removed;");
}

TEST(PelmoFrontendWindowTest, WithoutSDLWindowIsNotInitialized)
{
    // A window wrapper that was never given an SDL window reports false, but logs the same line as
    // an open one.
    Window window;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(window.getInitialized());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "VostrelEngineGameToolkitPelmo window getInitialized\n");
}

} // namespace
