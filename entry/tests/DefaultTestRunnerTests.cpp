/*
 * Checks the scripted self-check one step at a time, without a window or a game loop. The fixture
 * shares one input controller with the runner, so a test sees a step's effect on that controller
 * and its progress in the runner's counter.
 */
#include "DefaultTestRunner.h"

#include <VoxmereTesting/ErrorMessage.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using VostrelCore::Utils::Shortcuts::toNotNull;
using VoxmereTesting::messageOf;

struct DefaultTestRunnerTest : testing::Test {
    // Declared before runner, whose initializer uses it.
    std::shared_ptr<DrovikInputController> inputController = std::make_shared<DrovikInputController>();
    VoxmereTests::DefaultTestRunner runner { toNotNull(inputController),
                                             toNotNull(std::make_shared<Voxmere::MainGameController>()) };
};

TEST_F(DefaultTestRunnerTest, StartsAtTheFirstStep)
{
    EXPECT_EQ(runner.counter, 0);
    EXPECT_EQ(runner.inputController.sharedPointer(), inputController);
}

TEST_F(DefaultTestRunnerTest, FirstStepTurnsTheWheelOneNotchForward)
{
    runner.step();
    EXPECT_EQ(inputController->wheelY, 1);
    EXPECT_EQ(runner.counter, 1);
}

TEST_F(DefaultTestRunnerTest, ThirdStepEndsTheProcessWithSuccess)
{
    // Setting the counter jumps straight to the third step. EXPECT_EXIT runs it in a child
    // process, so the exit does not end the test program.
    runner.counter = 2;
    EXPECT_EXIT(runner.step(), testing::ExitedWithCode(0), "");
}

TEST(DefaultTestRunner, NeedsAnInputController)
{
    EXPECT_EQ(messageOf([] {
                  VoxmereTests::DefaultTestRunner runner(toNotNull(std::shared_ptr<DrovikInputController>()),
                                                         toNotNull(std::make_shared<Voxmere::MainGameController>()));
              }),
              "Excepted not null, but got null shared_ptr at SharedNotNullPointer constructor");
}

} // namespace
