#pragma once

#include "ReferenceImageReader.h"

#include <Voxmere/MainGameController.h>
#include <Voxmere/TestRunner.h>

#include <VostrelCore/SharedNotNullPointer.h>
#include <VostrelEngineGameToolkit/DrovikInputController.h>

#include <string>

namespace VoxmereTests {

// The self-check: one wheel notch on the first frame (the cursor turns yellow), the screenshot of that frame
// compared with the reference image on the second, status 0 on the third. A mismatch ends the process with 1.
class DefaultTestRunner final : public Voxmere::TestRunner {
public:
    // The reference image, in the working directory.
    static const char* const referenceImageName;
    // Where the reference is read from: the working directory first, then the program's data folders.
    static std::string referenceImagePath();

    // Starts reading the reference image when the controller has its window.
    DefaultTestRunner(VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController,
                      VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController);

    void step() override;

    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController;
    VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController;
    // Steps completed.
    int counter = 0;

private:
    // The screenshot compared with the reference image, loaded whole.
    bool isValid(std::shared_ptr<VostrelEngine::CommonTraits::Image> screenshot);

    // Reads referenceImageName beside the first frames; null without a window.
    std::unique_ptr<ReferenceImageReader> reference;
};

} // namespace VoxmereTests
