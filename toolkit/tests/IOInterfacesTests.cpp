#include "PointerMatchers.h"

#include <VostrelEngineGameToolkit/DrovikIOSystem.h>
#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikRenderer.h>
#include <VostrelEngineGameToolkit/DrovikTouch.h>
#include <VostrelEngineGameToolkit/IOSystem.h>
#include <VostrelEngineGameToolkit/Window.h>

#include <VostrelCore/Resource.h>
#include <VoxmereTesting/Text.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using testing::_;

namespace {

using VostrelEngineGameToolkitTests::Is;

using KeyFlag = bool DrovikInputController::*;
using KeyGetter = bool (DrovikInputController::*)();

// Holds pointers to members, not values, so one row works for whichever controller it is applied
// to: input.*key.flag reaches the field and (input.*key.getter)() calls the method. The name only
// labels failure messages.
struct Key {
    const char* name;
    KeyFlag flag;
    KeyGetter getter;
};

// The loops below see only what is listed here, so a flag and getter without a row go untested by
// them. A row must pair a getter with its own flag, or the one-flag-at-a-time test fails.
const std::vector<Key> keys = {
    { "jump", &DrovikInputController::jumpKeyPressed, &DrovikInputController::isJumpKeyPressed },
    { "crouch", &DrovikInputController::crouchKeyPressed, &DrovikInputController::isCrouchKeyPressed },
    { "left", &DrovikInputController::leftKeyPressed, &DrovikInputController::isLeftKeyPressed },
    { "right", &DrovikInputController::rightKeyPressed, &DrovikInputController::isRightKeyPressed },
    { "up", &DrovikInputController::upKeyPressed, &DrovikInputController::isUpKeyPressed },
    { "down", &DrovikInputController::downKeyPressed, &DrovikInputController::isDownKeyPressed },
    { "rotate left", &DrovikInputController::rotateLeftKeyPressed, &DrovikInputController::isRotateLeftKeyPressed },
    { "rotate right", &DrovikInputController::rotateRightKeyPressed, &DrovikInputController::isRotateRightKeyPressed },
    { "use", &DrovikInputController::useKeyPressed, &DrovikInputController::isUseKeyPressed },
    { "shoot", &DrovikInputController::shootKeyPressed, &DrovikInputController::isShootKeyPressed },
    { "exit", &DrovikInputController::exitKeyPressed, &DrovikInputController::isExitKeyPressed },
};

using VoxmereTesting::text;

TEST(DrovikInputControllerTest, StartsWithNothingPressedOrMoved)
{
    DrovikInputController input;
    for (const auto& key : keys) {
        EXPECT_FALSE((input.*key.getter)()) << key.name;
    }
    EXPECT_EQ(input.getPointerXdiff(), 0);
    EXPECT_EQ(input.getPointerYdiff(), 0);
    EXPECT_FLOAT_EQ(input.wheelY, 0);
    EXPECT_TRUE(input.shortcuts.empty());
    ASSERT_NE(input.touches, nullptr);
    EXPECT_EQ(input.touches->size(), 0);
}

// Presses one key at a time on a fresh controller and reads the whole table, 11 by 11 checks. With
// jump set, the jump getter must give true and the ten others false, which catches a getter that
// returns a neighbour's flag.
TEST(DrovikInputControllerTest, EachGetterReadsItsOwnFlag)
{
    for (const auto& pressed : keys) {
        DrovikInputController input;
        input.*pressed.flag = true;
        for (const auto& key : keys) {
            EXPECT_EQ((input.*key.getter)(), key.flag == pressed.flag)
                << pressed.name << " pressed, " << key.name << " read";
        }
    }
}

TEST(DrovikInputControllerTest, ClearKeysReleasesKeysButKeepsPointerWheelAndTouches)
{
    DrovikInputController input;
    for (const auto& key : keys) {
        input.*key.flag = true;
    }
    input.pointerXdiff = 7;
    input.pointerYdiff = -3;
    input.wheelY = 1.5f;
    input.touches->addObject(std::make_shared<DrovikTouch>(text("1"), 10, 20));
    input.shortcuts = { "Ctrl+z", "Ctrl+y" };
    input.keyWentDown = true;

    input.clearKeys();
    for (const auto& key : keys) {
        EXPECT_FALSE((input.*key.getter)()) << key.name;
    }
    EXPECT_TRUE(input.shortcuts.empty());
    EXPECT_FALSE(input.keyWentDown);
    EXPECT_EQ(input.getPointerXdiff(), 7);
    EXPECT_EQ(input.getPointerYdiff(), -3);
    EXPECT_FLOAT_EQ(input.wheelY, 1.5f);
    EXPECT_EQ(input.touches->size(), 1);

    input.clearTouches();
    EXPECT_EQ(input.touches->size(), 0);
    EXPECT_EQ(input.touches->objectWithInstanceIdentifier(text("1")), nullptr);
}

TEST(DrovikTouchTest, IdentifierIsClassAndInstanceAndCopyIsANewTouch)
{
    auto identifier = text("3");
    DrovikTouch touch(identifier, 12, 34);
    // Both getters must return the very pointer passed in, while the copy below is compared by
    // text, so it may hold strings of its own.
    EXPECT_EQ(touch.getClassIdentifier(), identifier);
    EXPECT_EQ(touch.getInstanceIdentifier(), identifier);

    auto copy = touch.copy();
    EXPECT_NE(copy->uuid, touch.uuid);
    EXPECT_EQ(*copy->getClassIdentifier(), "3");
    EXPECT_EQ(*copy->getInstanceIdentifier(), "3");
    EXPECT_EQ(copy->x, 12);
    EXPECT_EQ(copy->y, 34);
}

TEST(ToolkitWindowTest, GetInitializedAnnouncesItselfAndReportsTheFlag)
{
    VostrelEngine::GameToolkit::Window window;
    for (bool initialized : { false, true }) {
        window.initialized = initialized;
        // googletest allows one stdout capture at a time, so each round has to collect its text
        // before the next begins.
        testing::internal::CaptureStdout();
        EXPECT_EQ(window.getInitialized(), initialized);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "VostrelEngine::GameToolkit getInitialized() [INCORRECT]\n");
    }
}

TEST(ToolkitIOSystemTest, InitializeMakesANewFacadeWithoutWindow)
{
    auto first = VostrelEngine::GameToolkit::IOSystem::initialize();
    auto second = VostrelEngine::GameToolkit::IOSystem::initialize();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->getWindow(), nullptr);
    first->window = std::make_shared<VostrelEngine::GameToolkit::Window>();
    EXPECT_EQ(first->getWindow(), first->window);
}

// Mocks only the added notification and supplies a tiny image for takeScreenshot, leaving the
// remaining notifications to the base class.
class ScreenshotRenderer : public DrovikRenderer {
public:
    MOCK_METHOD(void, objectsContextObjectAdded,
                (std::shared_ptr<DrovikObjectsContext>, std::shared_ptr<VostrelCore::Object>), (override));
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot() override
    {
        return std::make_shared<VostrelEngine::CommonTraits::Image>(1, 1);
    }
};

TEST(DrovikRendererTest, AFrontendRendererListensToTheContextThroughItsOwnOverride)
{
    auto renderer = std::make_shared<ScreenshotRenderer>();
    EXPECT_EQ(renderer->ioSystem, nullptr);
    auto context = std::make_shared<DrovikObjectsContext>();
    context->subscribe(renderer);
    auto object = std::make_shared<VostrelCore::Object>();
    object->setClassIdentifier(text("Cube"));
    object->setInstanceIdentifier(text("cube"));
    // Exactly one call is expected. Matching the context by raw pointer keeps the expectation
    // stored in the renderer from becoming another owner of the context.
    EXPECT_CALL(*renderer, objectsContextObjectAdded(Is(context.get()), object));

    context->addObject(object);
    // The other notifications reach the do-nothing defaults.
    context->updateObject(object);
    context->removeObject(object);
    context->removeAllObjects();
}

TEST(DrovikIOSystemTest, StartsEmptyAndTheBaseHooksLeaveItSo)
{
    auto ioSystem = std::make_shared<DrovikIOSystem>();
    auto params = std::make_shared<IOSystemParams>();
    ioSystem->preInitialize();
    ioSystem->fillParams(params);
    ioSystem->initialize(params);
    ioSystem->stop();
    // No resources manager is set at this point, so clearing the cache has to cope with a null
    // one.
    ioSystem->clearCache();
    EXPECT_EQ(ioSystem->resourcesManager, nullptr);
    // The params object went through fillParams and initialize, yet the base class does not keep
    // it.
    EXPECT_EQ(ioSystem->params, nullptr);
    EXPECT_EQ(ioSystem->renderer, nullptr);
    EXPECT_EQ(ioSystem->inputController, nullptr);
    EXPECT_EQ(ioSystem->audioPlayer, nullptr);
    EXPECT_EQ(ioSystem->shared_from_this(), ioSystem);
}

TEST(DrovikIOSystemTest, ClearCacheClearsTheResourcesManager)
{
    auto ioSystem = std::make_shared<DrovikIOSystem>();
    ioSystem->resourcesManager = std::make_shared<VostrelCore::ResourcesManager>();
    testing::internal::CaptureStdout();
    ioSystem->resourcesManager->setResourceWithName(text("a"), std::make_shared<VostrelCore::Resource>());
    ioSystem->resourcesManager->setResourceWithName(text("b"), std::make_shared<VostrelCore::Resource>());
    testing::internal::GetCapturedStdout();

    ioSystem->clearCache();
    EXPECT_EQ(ioSystem->resourcesManager->getResourceByName(text("a")), nullptr);
    EXPECT_NE(ioSystem->resourcesManager->getResourceByName(text("b")), nullptr);
}

// An object on the stack has no shared_ptr behind it, so shared_from_this has nothing to share and
// throws. Code that needs the pointer must create the system with make_shared, as the tests above
// do.
TEST(DrovikIOSystemTest, AnIOSystemNotMadeSharedCannotHandItselfOut)
{
    DrovikIOSystem ioSystem;
    EXPECT_THROW(ioSystem.shared_from_this(), std::bad_weak_ptr);
}

} // namespace
