#include "DefaultTestRunner.h"

#include "ScreenshotValidator.h"
#include "findDataFile.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <utility>

namespace VoxmereTests {

const char* const DefaultTestRunner::referenceImageName = "com.voxmere.screenshots.perfect.graphics";

namespace {

    // Reads the reference while the first frames are drawn, for frames of the window's size; a controller without
    // a window gives none, and the reference is read at the comparison.
    std::unique_ptr<ReferenceImageReader> readerFor(const Voxmere::MainGameController& controller)
    {
        const auto& ioSystem = controller.ioSystem;
        const auto pelmoIOSystem = ioSystem ? ioSystem->getPelmoIOSystem() : nullptr;
        if (!pelmoIOSystem || !pelmoIOSystem->params) {
            return nullptr;
        }
        const auto& frame = *pelmoIOSystem->params;
        return std::make_unique<ReferenceImageReader>(DefaultTestRunner::referenceImagePath(), frame.width,
                                                      frame.height);
    }

} // namespace

std::string DefaultTestRunner::referenceImagePath() { return findDataFile(referenceImageName, runningProgram()); }

DefaultTestRunner::DefaultTestRunner(
    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController,
    VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController)
    : inputController(std::move(inputController))
    , mainGameController(std::move(mainGameController))
    , reference(readerFor(*this->mainGameController.sharedPointer()))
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
        if (!ScreenshotValidator::referenceFileMayMatch(referenceImagePath(), screenshot) || !isValid(screenshot)) {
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
    auto image = reference ? reference->imageForFrame(screenshot) : ReferenceImageReader::read(referenceImagePath());
    return ScreenshotValidator(image).isValid(std::move(screenshot));
}

} // namespace VoxmereTests
