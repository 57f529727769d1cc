/*
 * Checks that a step puts the skybox half a unit below the followed object on each axis and then
 * tells a delegate. The controller is built from two objects that must both have a position, and
 * step is called whenever the skybox should catch up.
 */
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>
#include <VostrelEngineGameToolkit/SkyboxController.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using testing::StrEq;
using testing::ThrowsMessage;
using VostrelEngine::GameToolkit::Factory;
using VostrelEngine::GameToolkit::SkyboxController;
using VostrelEngine::GameToolkit::SkyboxControllerDelegate;

namespace {

class MockSkyboxDelegate : public SkyboxControllerDelegate {
public:
    MOCK_METHOD(void, skyboxControllerDidUpdate,
                (std::shared_ptr<SkyboxController>, std::shared_ptr<VostrelCore::Object>), (override));
};

std::shared_ptr<VostrelCore::Object> objectAt(const char* name, float x, float y, float z)
{
    auto identifier = std::make_shared<std::string>(name);
    return Factory::makeObject(identifier, identifier, x, y, z, 1, 1, 1, 0, 0, 0).sharedPointer();
}

TEST(SkyboxControllerTest, CentresTheSkyboxOnTheFollowedObjectAndTellsTheDelegate)
{
    auto camera = objectAt("camera", 10, 2, -4);
    auto skybox = objectAt("skybox", 0, 0, 0);
    auto delegate = std::make_shared<MockSkyboxDelegate>();
    auto controller = std::make_shared<SkyboxController>(camera, skybox, delegate);
    // Set before the first step, as gMock requires. Both steps must report this same controller
    // and skybox.
    EXPECT_CALL(*delegate, skyboxControllerDidUpdate(controller, skybox)).Times(2);

    controller->step();
    auto position = DrovikUtils::getObjectPosition(skybox);
    // The camera is at 10, 2 and -4, and 0.5 is taken from each: 9.5, 1.5 and -4.5.
    EXPECT_FLOAT_EQ(position->x, 9.5f);
    EXPECT_FLOAT_EQ(position->y, 1.5f);
    EXPECT_FLOAT_EQ(position->z, -4.5f);

    // The followed object's component is kept, so later moves are followed.
    DrovikUtils::getObjectPosition(camera)->x = -1;
    controller->step();
    EXPECT_FLOAT_EQ(position->x, -1.5f);
    // The controller holds the skybox's own component, so writing to it moves the skybox without
    // copying anything back.
    EXPECT_EQ(controller->skyboxPosition, position);
}

TEST(SkyboxControllerTest, StepsOnWithoutAnyDelegate)
{
    auto skybox = objectAt("skybox", 0, 0, 0);
    auto delegate = std::make_shared<MockSkyboxDelegate>();
    auto controller = std::make_shared<SkyboxController>(objectAt("camera", 1, 1, 1), skybox, delegate);
    // Gives up the test's pointer to the delegate. The skybox must be moved all the same: 1 - 0.5
    // = 0.5.
    delegate.reset();

    controller->step();

    EXPECT_FLOAT_EQ(DrovikUtils::getObjectPosition(skybox)->y, 0.5f);
}

TEST(SkyboxControllerTest, BothObjectsNeedAPosition)
{
    auto positionless = std::make_shared<VostrelCore::Object>();
    auto placed = objectAt("placed", 0, 0, 0);
    const char* missing = "Object::getComponent - there is no component with class identifier: Position";

    // The constructor looks up both positions, so an unsuitable object is reported there and not
    // at the first step.
    EXPECT_THAT([&] { SkyboxController(positionless, placed, {}); }, ThrowsMessage<std::runtime_error>(StrEq(missing)));
    EXPECT_THAT([&] { SkyboxController(placed, positionless, {}); }, ThrowsMessage<std::runtime_error>(StrEq(missing)));
}

TEST(SkyboxControllerTest, NeedsASharedOwnerToTellItsDelegate)
{
    auto delegate = std::make_shared<MockSkyboxDelegate>();
    // Lives on the stack, so no shared_ptr owns it. Construction works, but step has to pass a
    // shared pointer to itself to the delegate and throws.
    SkyboxController unowned(objectAt("camera", 0, 0, 0), objectAt("skybox", 0, 0, 0), delegate);

    EXPECT_THROW(unowned.step(), std::bad_weak_ptr);
}

} // namespace
