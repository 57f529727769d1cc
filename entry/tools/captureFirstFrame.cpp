// captureFirstFrame OUTPUT.png [SCENE-JSON]
// Starts the editor as voxmere-editor does, with the scene if one is given, and stores the screenshot of the
// first frame that the self-check compares.
#include "FrameRecorder.h"
#include "runReportingExceptions.h"

#include <Voxmere/MainGameController.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <iostream>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.png [SCENE-JSON]" << std::endl;
        return 2;
    }
    return runReportingExceptions([argc, argv] {
        auto controller = std::make_shared<Voxmere::MainGameController>();
        if (argc > 2) {
            controller->serializedScene = std::make_shared<std::string>(argv[2]);
        }
        controller->start();
        controller->testRunner = std::make_shared<VoxmereTests::FrameRecorder>(
            VostrelCore::Utils::Shortcuts::toNotNull(controller->inputController),
            VostrelCore::Utils::Shortcuts::toNotNull(controller), argv[1]);
        controller->switchToEditorState();
        controller->startGameLoop();
        return 0;
    });
}
