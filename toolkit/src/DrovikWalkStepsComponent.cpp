/*
 * Keeps walk steps as a stack: the last one added is read and removed first.
 */
#include <VostrelEngineGameToolkit/DrovikWalkStepsComponent.h>

void DrovikWalkStepsComponent::addLastWalkStep(std::shared_ptr<DrovikVector> walkStep)
{
    walkSteps.push_back(std::move(walkStep));
}

// Leaves the step in place; an empty stack gives null, and removeLastWalkStep() then does nothing.
std::shared_ptr<DrovikVector> DrovikWalkStepsComponent::lastWalkStep()
{
    return walkSteps.empty() ? nullptr : walkSteps.back();
}

void DrovikWalkStepsComponent::removeLastWalkStep()
{
    if (!walkSteps.empty()) {
        walkSteps.pop_back();
    }
}
