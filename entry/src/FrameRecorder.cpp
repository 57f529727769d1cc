/*
 * Spreads the recording over two calls of step: the first sets the wheel input, the second saves
 * the screenshot and ends the process.
 */
#include "FrameRecorder.h"

#include <Voxmere/Factory.h>

#include <cstdlib>
#include <iostream>
#include <utility>

namespace VoxmereTests {

FrameRecorder::FrameRecorder(VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController,
                             VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController,
                             std::string outputPath)
    : inputController(std::move(inputController))
    , mainGameController(std::move(mainGameController))
    , outputPath(std::move(outputPath))
{
}

void FrameRecorder::step()
{
    if (counter == 0) {
        inputController.sharedPointer()->wheelY = 1;
        counter = 1;
        return;
    }
    // The counter stays at 1 from here on, since exit does not return and no third step can
    // follow. The file is written before that.
    Voxmere::Factory::savePNG(mainGameController.sharedPointer()->takeScreenshot(), outputPath);
    std::cout << "FrameRecorder - first frame written to " << outputPath << std::endl;
    std::exit(0);
}

} // namespace VoxmereTests
