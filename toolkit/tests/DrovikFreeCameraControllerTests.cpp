/*
 * Drives DrovikFreeCameraController one step at a time and checks how the camera moves. The
 * fixture shares its input and camera with the controller: a test sets key flags on the input,
 * calls step, then reads the camera's position and rotation components. Each step also notifies
 * the delegate, if there is one, whether or not a key was pressed. That notification passes the
 * controller as a shared pointer, so a controller with a delegate must itself be owned by one.
 */
#include <VostrelEngineGameToolkit/DrovikFreeCameraController.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Records the notifications, so a test can check how often they came and with which controller and
// camera.
class MockFreeCameraDelegate : public DrovikFreeCameraControllerDelegate {
public:
    MOCK_METHOD(void, freeCameraControllerDidUpdateCamera,
                (std::shared_ptr<DrovikFreeCameraController>, std::shared_ptr<VostrelCore::Object>), (override));
};

class DrovikFreeCameraControllerTest : public testing::Test {
protected:
    std::shared_ptr<DrovikInputController> input = std::make_shared<DrovikInputController>();
    // Starts the camera at position (1, 2, 3) with a rotation of 0.5 about y, the values the tests
    // below measure from.
    std::shared_ptr<VostrelCore::Object> camera
        = VostrelEngine::GameToolkit::Factory::makeObject(std::make_shared<std::string>("Camera"),
                                                          std::make_shared<std::string>("camera"), 1, 2, 3, 1, 1, 1, 0,
                                                          0.5f, 0)
              .sharedPointer();
    std::shared_ptr<DrovikFreeCameraController> controller
        = std::make_shared<DrovikFreeCameraController>(input, camera);
};

// One key and the camera state expected after a single step with that key alone held down.
struct KeyCase {
    const char* name;
    // A pointer to member names the flag without an input object, so one loop can set a different
    // key for each case.
    bool DrovikInputController::*key;
    float x, y, z, rotationY;
};

TEST_F(DrovikFreeCameraControllerTest, EachKeyMovesOrTurnsByItsStep)
{
    // Movement is 0.2 a step along x and z: left takes x from 1 to 0.8, up takes z from 3 to 2.8.
    // Shoot raises y by just 0.01, and the rotate keys turn by 0.2. Jump has no effect, so its row
    // repeats the starting values.
    const std::vector<KeyCase> cases = {
        { "left", &DrovikInputController::leftKeyPressed, 0.8f, 2, 3, 0.5f },
        { "right", &DrovikInputController::rightKeyPressed, 1.2f, 2, 3, 0.5f },
        { "up", &DrovikInputController::upKeyPressed, 1, 2, 2.8f, 0.5f },
        { "down", &DrovikInputController::downKeyPressed, 1, 2, 3.2f, 0.5f },
        { "shoot", &DrovikInputController::shootKeyPressed, 1, 2.01f, 3, 0.5f },
        { "rotate left", &DrovikInputController::rotateLeftKeyPressed, 1, 2, 3, 0.3f },
        { "rotate right", &DrovikInputController::rotateRightKeyPressed, 1, 2, 3, 0.7f },
        { "jump", &DrovikInputController::jumpKeyPressed, 1, 2, 3, 0.5f },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // These pointers refer to the camera's own components: writing through them resets the
        // camera, and after the step they show the new values.
        auto position = DrovikUtils::getObjectPosition(camera);
        auto rotation = DrovikUtils::getObjectRotation(camera);
        position->x = 1;
        position->y = 2;
        position->z = 3;
        rotation->y = 0.5f;
        // Without this the keys of earlier cases would still be down and their movements would add
        // up.
        input->clearKeys();
        (*input).*testCase.key = true;

        controller->step();

        EXPECT_FLOAT_EQ(position->x, testCase.x);
        EXPECT_FLOAT_EQ(position->y, testCase.y);
        EXPECT_FLOAT_EQ(position->z, testCase.z);
        EXPECT_FLOAT_EQ(rotation->y, testCase.rotationY);
        EXPECT_EQ(rotation->x, 0);
        EXPECT_EQ(rotation->z, 0);
        EXPECT_TRUE((*input).*testCase.key) << "the keys are the caller's to clear";
    }
}

// Compares x, z and the rotation exactly, not approximately, so ten steps may not leave even a
// small rounding drift.
TEST_F(DrovikFreeCameraControllerTest, OppositeKeysTogetherCancel)
{
    input->leftKeyPressed = input->rightKeyPressed = true;
    input->upKeyPressed = input->downKeyPressed = true;
    input->rotateLeftKeyPressed = input->rotateRightKeyPressed = true;

    for (int step = 0; step < 10; step++) {
        controller->step();
    }

    EXPECT_EQ(DrovikUtils::getObjectPosition(camera)->x, 1);
    EXPECT_EQ(DrovikUtils::getObjectPosition(camera)->z, 3);
    EXPECT_EQ(DrovikUtils::getObjectRotation(camera)->y, 0.5f);
}

TEST_F(DrovikFreeCameraControllerTest, HoldingShootForAHundredStepsRisesByOne)
{
    input->shootKeyPressed = true;

    for (int step = 0; step < 100; step++) {
        controller->step();
    }

    // A hundred steps of 0.01 add 1 to the starting height of 2. The tolerance is there because
    // the rounding errors of a hundred float additions add up.
    EXPECT_NEAR(DrovikUtils::getObjectPosition(camera)->y, 3.0f, 1e-5);
}

TEST_F(DrovikFreeCameraControllerTest, TellsALiveDelegateAfterEveryStep)
{
    auto delegate = std::make_shared<MockFreeCameraDelegate>();
    controller->delegate = delegate;
    // Two calls are expected for two steps, although the first of them moves nothing.
    EXPECT_CALL(*delegate, freeCameraControllerDidUpdateCamera(controller, camera)).Times(2);

    controller->step(); // nothing pressed
    input->leftKeyPressed = true;
    controller->step();

    // Settles the count of two here, since a third step follows that it does not cover.
    testing::Mock::VerifyAndClearExpectations(delegate.get());
    delegate.reset();
    // After the test gives up its delegate, stepping has to go on working. This is the second step
    // with left held down, so x goes from 1 through 0.8 to 0.6.
    EXPECT_NO_THROW(controller->step());
    EXPECT_FLOAT_EQ(DrovikUtils::getObjectPosition(camera)->x, 0.6f);
}

// The missing rotation has to be noticed before the position changes: x stays at 1 although the
// left key alone would have moved it to 0.8.
TEST_F(DrovikFreeCameraControllerTest, CameraWithoutRotationThrowsAndStaysWhereItWas)
{
    camera->removeComponent(std::make_shared<std::string>("Rotation"));
    input->leftKeyPressed = true;

    EXPECT_THAT([&] { controller->step(); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Object::getComponent - there is no component with class identifier: Rotation")));
    EXPECT_EQ(DrovikUtils::getObjectPosition(camera)->x, 1);
}

TEST_F(DrovikFreeCameraControllerTest, NeedsASharedOwnerToTellItsDelegate)
{
    auto delegate = std::make_shared<MockFreeCameraDelegate>();
    // Built on the stack, so no shared_ptr owns it. The delegate's callback takes a shared pointer
    // to the controller, and asking such an object for one throws bad_weak_ptr.
    DrovikFreeCameraController unowned(input, camera);
    unowned.delegate = delegate;

    EXPECT_THROW(unowned.step(), std::bad_weak_ptr);
}

} // namespace
