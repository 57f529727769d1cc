#pragma once

#include <Voxmere/MainGameController.h>
#include <Voxmere/TestRunner.h>

#include <VostrelCore/SharedNotNullPointer.h>
#include <VostrelEngineGameToolkit/DrovikInputController.h>

#include <string>

namespace VoxmereTests {

// Drives the editor like the self-check does (one wheel notch on the first frame) and stores the screenshot
// of that first frame as a PNG file, then ends the process with status 0. This is how the self-check's
// reference image is made.
class FrameRecorder final : public Voxmere::TestRunner {
public:
    FrameRecorder(VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController,
                  VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController,
                  std::string outputPath);

    void step() override;

    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController;
    VostrelCore::Utils::SharedNotNullPointer<Voxmere::MainGameController> mainGameController;
    std::string outputPath;
    int counter = 0;
};

} // namespace VoxmereTests
