#include "TestInputController.h"

#include <Voxmere/FreeCameraControlsController.h>
#include <VoxmereTesting/CoutCapture.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using VostrelCore::Utils::Shortcuts::toNotNull;
using Voxmere::FreeCameraControlsController;
using VoxmereTesting::InputFrame;
using VoxmereTesting::TestInputController;

class CountingDelegate : public Voxmere::FreeCameraControlsControllerDelegate {
public:
    void freeCameraControlsControllerDidFinish(std::shared_ptr<FreeCameraControlsController> controller) override
    {
        notifications++;
        lastSender = controller;
    }

    int notifications = 0;
    // Holds a share of the sender until the next notification or the end of the delegate.
    std::shared_ptr<FreeCameraControlsController> lastSender;
};

class FreeCameraControls : public testing::Test {
protected:
    // One frame as the editor runs it: poll, then step.
    void frame(InputFrame input)
    {
        inputController->script(std::move(input));
        inputController->pollKey();
        controls->step();
    }

    // The angles are written both to the controls and to the camera object. A step moves along the
    // camera's present rotation and then turns it to the controls' angles, so setting just one of
    // them would give a frame that moves one way and ends up looking another.
    void setView(float x, float y, float z, float yaw, float pitch)
    {
        auto position = DrovikUtils::getObjectPosition(camera);
        position->x = x;
        position->y = y;
        position->z = z;
        controls->yaw = yaw;
        controls->pitch = pitch;
        auto rotation = DrovikUtils::getObjectRotation(camera);
        rotation->x = yaw;
        rotation->y = pitch;
    }

    glm::vec3 position() { return DrovikUtils::getObjectPosition(camera)->vec3(); }
    glm::vec3 rotation() { return DrovikUtils::getObjectRotation(camera)->vec3(); }

    VoxmereTesting::CoutCapture output;
    std::shared_ptr<VostrelCore::Object> camera
        = VostrelEngine::GameToolkit::Factory::makeObject(std::make_shared<std::string>("camera"),
                                                          std::make_shared<std::string>("camera"), 0, 0, 0, 1, 1, 1, 0,
                                                          0, 0)
              .sharedPointer();
    std::shared_ptr<TestInputController> inputController = std::make_shared<TestInputController>();
    std::shared_ptr<CountingDelegate> delegate = std::make_shared<CountingDelegate>();
    // Built last, since members are initialised in the order they are declared and this one needs
    // the camera, the input and the delegate.
    std::shared_ptr<FreeCameraControlsController> controls
        = VostrelCore::Utils::MakeSharedNotNullPointer<FreeCameraControlsController>(
              toNotNull(camera), toNotNull<DrovikInputController>(inputController), delegate)
              .sharedPointer();
};

MATCHER_P3(IsNear, x, y, z, "")
{
    // Leaves room for the rounding of repeated 0.1 steps and of sines and cosines that should be
    // exactly zero.
    constexpr float tolerance = 1e-5f;
    return std::abs(arg.x - x) < tolerance && std::abs(arg.y - y) < tolerance && std::abs(arg.z - z) < tolerance;
}

TEST_F(FreeCameraControls, AFrameWithoutInputTurnsToTheInitialAnglesAndNotifiesTwice)
{
    frame({});

    EXPECT_THAT(position(), IsNear(0, 0, 0));
    EXPECT_THAT(rotation(), IsNear(-90, 0, 0));
    // Two notifications are the base for a frame, and each movement key adds one, as the next test
    // counts.
    EXPECT_EQ(delegate->notifications, 2);
    EXPECT_EQ(delegate->lastSender, controls);
}

TEST_F(FreeCameraControls, KeysMoveAlongTheViewAndTheWorldUpAxis)
{
    struct Case {
        InputFrame input;
        glm::vec3 moved;
        int notifications;
    };
    // Seen from yaw -90, pitch 0: forward is +x and right is +z.
    const Case cases[] = {
        { { .up = true }, { 0.1f, 0, 0 }, 3 },
        { { .down = true }, { -0.1f, 0, 0 }, 3 },
        { { .left = true }, { 0, 0, -0.1f }, 3 },
        { { .right = true }, { 0, 0, 0.1f }, 3 },
        { { .rise = true }, { 0, 0.1f, 0 }, 3 },
        { { .sink = true }, { 0, -0.1f, 0 }, 3 },
        { { .up = true, .down = true }, { 0, 0, 0 }, 4 },
        { { .up = true, .right = true }, { 0.1f, 0, 0.1f }, 4 },
    };
    for (const Case& test : cases) {
        setView(0, 0, 0, -90, 0);
        delegate->notifications = 0;

        frame(test.input);

        EXPECT_THAT(position(), IsNear(test.moved.x, test.moved.y, test.moved.z)) << "case " << (&test - cases);
        EXPECT_EQ(delegate->notifications, test.notifications) << "case " << (&test - cases);
    }
}

// Left Ctrl goes down a few frames before the Z or Y of a chord, as a person presses it.
TEST_F(FreeCameraControls, ForwardFollowsThePitch)
{
    // Half a right angle's third, 30 degrees, is 0.5235988 radians, which gives a step of about
    // 0.0866 forward and 0.05 down.
    setView(0, 0, 0, -90, 30);

    frame({ .up = true });

    // Pitching up looks down.
    EXPECT_THAT(position(), IsNear(0.1f * std::cos(0.5235988f), -0.1f * std::sin(0.5235988f), 0));
}

TEST_F(FreeCameraControls, PointerTurnsTheViewAndPitchStaysWithinLimits)
{
    // One pointer unit is one degree. Yaw falls as the pointer goes right and is not wrapped: -90
    // - 1000 = -1090 and -90 + 1000 = 910. Pitch is held between -89 and 89.
    struct Case {
        int pointerXdiff;
        int pointerYdiff;
        float yaw;
        float pitch;
    };
    const Case cases[] = {
        { 0, 1000, -90, 89 },
        { 0, -1000, -90, -89 },
        { 1000, 5, -1090, 5 },
        { -1000, 0, 910, 0 },
    };
    for (const Case& test : cases) {
        setView(0, 0, 0, -90, 0);

        frame({ .pointerXdiff = test.pointerXdiff, .pointerYdiff = test.pointerYdiff });

        EXPECT_EQ(controls->yaw, test.yaw);
        EXPECT_EQ(controls->pitch, test.pitch);
        EXPECT_THAT(rotation(), IsNear(test.yaw, test.pitch, 0));
    }
}

TEST_F(FreeCameraControls, ATouchRightOfTheMiddleTurnsTheCamera)
{
    setView(0, 0, 0, -90, 0);
    // Column 512 is the first that turns the view. The touch that starts a drag turns nothing yet;
    // it fixes the point and the angles that later positions are measured from.
    frame({ .touches = { { 512, 300 } } });
    EXPECT_THAT(rotation(), IsNear(-90, 0, 0));

    // The finger is now left of the middle but goes on turning, because the column where the drag
    // started decides. Yaw becomes -90 + 12 and pitch 0 + 20.
    frame({ .touches = { { 500, 320 } } });

    // Dragged 12 left and 20 down.
    EXPECT_EQ(controls->yaw, -78);
    EXPECT_EQ(controls->pitch, 20);
    EXPECT_THAT(position(), IsNear(0, 0, 0));
}

TEST_F(FreeCameraControls, ATouchLeftOfTheMiddleMovesTheCamera)
{
    setView(0, 0, 0, -90, 0);
    // One column further left than in the turning test, so the drag moves the camera. Its 12
    // pixels to the left exceed the dead zone and act like the left key.
    frame({ .touches = { { 511, 300 } } });

    frame({ .touches = { { 499, 300 } } });

    EXPECT_EQ(controls->yaw, -90);
    EXPECT_THAT(position(), IsNear(0, 0, -0.1f));
}

TEST_F(FreeCameraControls, AMovementTouchHasADeadZoneOfTenPixels)
{
    struct Case {
        int dragX;
        int dragY;
        glm::vec3 perFrame;
    };
    // Ten pixels on either axis do nothing and eleven move at full speed, so the distance beyond
    // the zone does not matter. Dragging down goes backwards.
    const Case cases[] = {
        { 10, 0, { 0, 0, 0 } },      { -10, 10, { 0, 0, 0 } },   { 11, 0, { 0, 0, 0.1f } },
        { -11, 0, { 0, 0, -0.1f } }, { 0, 11, { -0.1f, 0, 0 } }, { 0, -11, { 0.1f, 0, 0 } },
    };
    for (const Case& test : cases) {
        setView(0, 0, 0, -90, 0);
        // Lifts the finger of the case before; otherwise its starting point would be kept and the
        // drag measured from there.
        frame({});
        frame({ .touches = { { 200, 300 } } });

        frame({ .touches = { { 200 + test.dragX, 300 + test.dragY } } });
        // The finger rests in the same place for a second frame and the camera moves again, hence
        // the doubled distance expected below.
        frame({ .touches = { { 200 + test.dragX, 300 + test.dragY } } });

        EXPECT_THAT(position(), IsNear(2 * test.perFrame.x, 2 * test.perFrame.y, 2 * test.perFrame.z))
            << "case " << (&test - cases);
    }
}

TEST_F(FreeCameraControls, TouchStartIsKeptUntilNoFingerIsDown)
{
    frame({ .touches = { { 100, 200 } } });
    auto start = controls->touchStart;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(std::vector<int>({ start->x, start->y }), std::vector<int>({ 100, 200 }));

    frame({ .touches = { { 150, 250 } } });
    // Comparing the pointers shows that the start is the same object and was not replaced by the
    // newer touch.
    EXPECT_EQ(controls->touchStart, start);

    frame({});
    EXPECT_EQ(controls->touchStart, nullptr);
    EXPECT_EQ(controls->touchStartYaw, 0);
    EXPECT_EQ(controls->touchStartPitch, 0);
}

TEST_F(FreeCameraControls, TouchesAreTraced)
{
    output.take();
    frame({ .touches = { { 600, 100 } } });
    frame({ .touches = { { 590, 110 } } });
    frame({ .touches = { { 20, 30 } } });

    // Differences are start minus current position, and the start stays at (600, 100): the third
    // touch gives 600 - 20 = 580 and 100 - 30 = 70. The first touch has nothing to be compared
    // with, so it prints just its position.
    EXPECT_EQ(output.take(), "nowTouch:\n600\n100\n"
                             "nowTouch:\n590\n110\nlookup touch\ndiffX: 10\ndiffY: -10\n"
                             "nowTouch:\n20\n30\nlookup touch\ndiffX: 580\ndiffY: 70\n");
}

TEST_F(FreeCameraControls, CursorIsTheTruncatedCellSixUnitsAhead)
{
    struct Case {
        glm::vec3 camera;
        float yaw;
        float pitch;
        glm::vec3 cell;
    };
    // Truncation goes towards zero, not down: from x = 0.5 looking along -x, 0.5 - 6 = -5.5 gives
    // cell -5. With pitch 89 the point lies about 0.1 ahead and 5.999 below, which gives 0 and -5.
    const Case cases[] = {
        { { 0, 0, 0 }, 0, 0, { 0, 0, -6 } },           { { 0, 0, 0 }, -90, 0, { 6, 0, 0 } },
        { { 0.5f, 0, 0 }, 90, 0, { -5, 0, 0 } },       { { 0, 0.9f, 0 }, -90, 0, { 6, 0, 0 } },
        { { -0.7f, 0, 10.2f }, 180, 0, { 0, 0, 16 } }, { { 0, 0, 0 }, -90, 89, { 0, -5, 0 } },
    };
    for (const Case& test : cases) {
        setView(test.camera.x, test.camera.y, test.camera.z, test.yaw, test.pitch);

        auto cell = controls->cubeCursorPositionVector().sharedPointer();

        EXPECT_EQ(std::vector<float>({ cell->x, cell->y, cell->z }),
                  std::vector<float>({ test.cell.x, test.cell.y, test.cell.z }))
            << "case " << (&test - cases);
    }
    // Asking for the cursor cell leaves the camera where the last case put it.
    EXPECT_THAT(position(), IsNear(0, 0, 0));
}

TEST_F(FreeCameraControls, AGoneDelegateIsNotNotified)
{
    // The fixture held the delegate alive and the controls did not, so it is gone after this line
    // while the controls keep working.
    delegate.reset();

    frame({ .up = true });

    // No view was set, so the camera object still has rotation 0 when the key moves it, and
    // forward is -z. The turn to yaw -90 comes later in the same frame.
    EXPECT_THAT(position(), IsNear(0, 0, -0.1f));
}

} // namespace
