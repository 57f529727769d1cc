/*
 * Checks that walk steps come back last in, first out, and that an empty stack answers with null
 * and tolerates a removal.
 */
#include <VostrelEngineGameToolkit/DrovikWalkStepsComponent.h>

#include <gtest/gtest.h>

namespace {

TEST(DrovikWalkStepsComponentTest, KeepsTheStepsAsAStack)
{
    DrovikWalkStepsComponent steps;
    EXPECT_EQ(steps.lastWalkStep(), nullptr);
    steps.removeLastWalkStep(); // nothing to remove

    auto first = DrovikVector::vectorXYZ(1, 0, 1);
    auto second = DrovikVector::vectorXYZ(2, 0, 1);
    steps.addLastWalkStep(first);
    steps.addLastWalkStep(second);
    // Compares pointers, so the stack has to return the very vector that was added, not an equal
    // copy.
    EXPECT_EQ(steps.lastWalkStep(), second);

    steps.removeLastWalkStep();
    EXPECT_EQ(steps.lastWalkStep(), first);
    steps.removeLastWalkStep();
    EXPECT_EQ(steps.lastWalkStep(), nullptr);
    EXPECT_TRUE(steps.walkSteps.empty());
}

} // namespace
