/*
 * Checks how touches become two sticks, one for each half of the screen. A test adds or changes
 * touches in the shared input controller and then calls step, which brings the sticks up to date.
 * The first touch found in a half sets the origin and the identifier of its stick. Later steps set
 * the stick to the touch's distance from that origin, and a half without touches loses its stick.
 */
#include <VostrelEngineGameToolkit/StickController.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class StickControllerTest : public testing::Test {
protected:
    // The returned touch is the one the input holds, so a test drags the finger by writing to x
    // and y.
    std::shared_ptr<DrovikTouch> touchDown(const char* identifier, int x, int y)
    {
        auto touch = std::make_shared<DrovikTouch>(std::make_shared<std::string>(identifier), x, y);
        input->touches->addObject(touch);
        return touch;
    }

    void lift(std::shared_ptr<DrovikTouch> touch) { input->touches->removeObject(touch); }

    // Declared before sticks because members are initialised in that order and sticks is built
    // from it.
    std::shared_ptr<DrovikInputController> input = std::make_shared<DrovikInputController>();
    StickController sticks { input };
};

void expectDeflection(const std::shared_ptr<DrovikStick>& stick, int x, int y)
{
    // A fatal check leaves just this helper, which is enough to avoid reading through null; the
    // calling test goes on.
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->x, x);
    EXPECT_EQ(stick->y, y);
}

TEST_F(StickControllerTest, StartsWithoutSticks)
{
    sticks.step();

    EXPECT_EQ(sticks.leftStick, nullptr);
    EXPECT_EQ(sticks.rightStick, nullptr);
    EXPECT_EQ(sticks.leftTouchIdentifier, nullptr);
    EXPECT_EQ(sticks.rightTouchIdentifier, nullptr);
}

TEST_F(StickControllerTest, ATouchDrivesTheStickOfItsHalfUntilLifted)
{
    auto touch = touchDown("1", 100, 300);
    sticks.step();
    expectDeflection(sticks.leftStick, 0, 0);
    EXPECT_EQ(sticks.rightStick, nullptr);
    EXPECT_EQ(*sticks.leftTouchIdentifier, "1");
    EXPECT_EQ(sticks.leftOriginX, 100);
    EXPECT_EQ(sticks.leftOriginY, 300);

    auto stick = sticks.leftStick;
    touch->x = 130;
    touch->y = 280;
    sticks.step();
    EXPECT_EQ(sticks.leftStick, stick) << "the same stick follows the touch";
    // Measured from the origin 100, 300: 130 - 100 = 30 and 280 - 300 = -20.
    expectDeflection(sticks.leftStick, 30, -20);

    lift(touch);
    sticks.step();
    EXPECT_EQ(sticks.leftStick, nullptr);
    EXPECT_EQ(sticks.leftTouchIdentifier, nullptr);
}

TEST_F(StickControllerTest, TheRightHalfStartsAtX512)
{
    struct HalfCase {
        int x;
        bool left;
    };
    for (auto [x, left] :
         { HalfCase { 0, true }, HalfCase { 511, true }, HalfCase { 512, false }, HalfCase { 1023, false } }) {
        SCOPED_TRACE(x);
        input->clearTouches();
        // A step without touches drops the stick of the previous round. The touches all use the
        // identifier "1", so an old stick could otherwise be taken for the new one.
        sticks.step();
        touchDown("1", x, 10);

        sticks.step();

        EXPECT_EQ(sticks.leftStick != nullptr, left);
        EXPECT_EQ(sticks.rightStick != nullptr, !left);
    }
}

TEST_F(StickControllerTest, TwoHalvesHoldTwoSticks)
{
    auto left = touchDown("1", 10, 10);
    auto right = touchDown("2", 900, 500);
    sticks.step();
    right->x = 880;
    left->y = 40;
    sticks.step();

    // Each half has its own origin: 40 - 10 = 30 on the left, 880 - 900 = -20 on the right.
    expectDeflection(sticks.leftStick, 0, 30);
    expectDeflection(sticks.rightStick, -20, 0);
    EXPECT_EQ(*sticks.rightTouchIdentifier, "2");
    EXPECT_EQ(sticks.rightOriginX, 900);
    EXPECT_EQ(sticks.rightOriginY, 500);

    lift(right);
    sticks.step();
    EXPECT_EQ(sticks.rightStick, nullptr);
    expectDeflection(sticks.leftStick, 0, 30);
}

TEST_F(StickControllerTest, ALaterTouchInTheSameHalfDoesNotTakeTheStick)
{
    touchDown("1", 100, 100);
    sticks.step();
    touchDown("2", 300, 300);
    sticks.step();

    EXPECT_EQ(*sticks.leftTouchIdentifier, "1");
    // Had the second touch taken over with the old origin, this would be 200, 200.
    expectDeflection(sticks.leftStick, 0, 0);
}

TEST_F(StickControllerTest, AStickOutlivesItsTouchWhileAnotherTouchStaysInItsHalf)
{
    auto holder = touchDown("1", 100, 100);
    touchDown("2", 200, 200);
    sticks.step();
    holder->x = 150;
    sticks.step();
    auto leftStick = sticks.leftStick;

    // Touch "2" keeps the left half occupied, so the left stick stays and holds its last value,
    // 150 - 100 = 50. The same touch "1" now starts the right stick with 700 as its origin, so
    // both sides name "1" and the right one reads 0.
    holder->x = 700; // into the right half
    sticks.step();

    EXPECT_EQ(sticks.leftStick, leftStick);
    expectDeflection(sticks.leftStick, 50, 0);
    EXPECT_EQ(*sticks.leftTouchIdentifier, "1");
    EXPECT_EQ(*sticks.rightTouchIdentifier, "1");
    expectDeflection(sticks.rightStick, 0, 0);
}

TEST(DrovikStickTest, IsIdentifiedByItsOwnUuid)
{
    DrovikStick stick(3, -4);

    EXPECT_EQ(stick.x, 3);
    EXPECT_EQ(stick.y, -4);
    ASSERT_NE(stick.getClassIdentifier(), nullptr);
    ASSERT_NE(stick.getInstanceIdentifier(), nullptr);
    // There is no class name common to all sticks, so code cannot find them by a shared class
    // identifier.
    EXPECT_EQ(*stick.getClassIdentifier(), stick.uuid);
    EXPECT_EQ(*stick.getInstanceIdentifier(), stick.uuid);
}

} // namespace
