#include "DefaultTestRunner.h"

#include "ScreenshotValidator.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <utility>

namespace VoxmereTests {

const char* const DefaultTestRunner::referenceImageName = "com.voxmere.screenshots.perfect.graphics";

DefaultTestRunner::DefaultTestRunner(
    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController,
    VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController,
    VostrelCore::Utils::SharedNotNullPointer<ReferenceImageReader> reference)
    : inputController(std::move(inputController))
    , mainGameController(std::move(mainGameController))
    , reference(std::move(reference))
{
}

void DefaultTestRunner::step()
{
    switch (counter) {
    case 0:
        inputController.sharedPointer()->wheelY = 1;
        counter = 1;
        break;
    case 1: {
        // Taken before anything of this frame is drawn, so it shows the first frame.
        auto screenshot = mainGameController.sharedPointer()->takeScreenshot();
        if (!ScreenshotValidator::referenceFileMayMatch(referenceImageName, screenshot) || !isValid(screenshot)) {
            std::cout << " failed - empty scene screenshot is invalid - error 4" << std::endl;
            std::exit(1);
        }
        counter = 2;
        break;
    }
    case 2:
        std::exit(0);
    }
}

bool DefaultTestRunner::isValid(std::shared_ptr<VostrelEngine::CommonTraits::Image> screenshot)
{
    auto image = reference.sharedPointer()->imageForFrame(screenshot);
    return ScreenshotValidator(image).isValid(std::move(screenshot));
}

} // namespace VoxmereTests
