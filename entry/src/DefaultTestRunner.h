#pragma once

#include <Voxmere/MainGameController.h>
#include <Voxmere/TestRunner.h>

#include <VostrelCore/SharedNotNullPointer.h>
#include <VostrelEngineGameToolkit/DrovikInputController.h>

namespace VoxmereTests {

// The self-check: one wheel notch on the first frame (the cursor turns yellow), the screenshot of that frame
// compared with the reference image on the second, status 0 on the third. A mismatch ends the process with 1.
class DefaultTestRunner final : public Voxmere::TestRunner {
public:
    DefaultTestRunner(VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController,
                      VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController);

    void step() override;

    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController;
    VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController;
    // Steps completed.
    int counter = 0;

private:
    // The screenshot compared with the reference image, loaded whole.
    static bool isValid(std::shared_ptr<VostrelEngine::CommonTraits::Image> screenshot);
};

} // namespace VoxmereTests
