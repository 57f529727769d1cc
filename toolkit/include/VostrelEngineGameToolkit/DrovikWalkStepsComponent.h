#pragma once

#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/Object.h>

#include <memory>
#include <vector>

// A walked path kept as a stack of positions, the last step at the back.
class DrovikWalkStepsComponent : public VostrelCore::Object {
public:
    void addLastWalkStep(std::shared_ptr<DrovikVector> walkStep);
    // Null when there are no steps.
    std::shared_ptr<DrovikVector> lastWalkStep();
    // Nothing when there are no steps.
    void removeLastWalkStep();

    std::vector<std::shared_ptr<DrovikVector>> walkSteps;
};
