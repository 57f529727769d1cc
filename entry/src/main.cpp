#include "DefaultTestRunner.h"
#include "protectStandardStreams.h"
#include "runReportingExceptions.h"

#include <Voxmere/MainGameController.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <iostream>
#include <memory>
#include <string>

namespace {

const char* const label = "Cube build remove test";
const std::string testRunnerSwitch = "-defaultTestRunner";

void echoArguments(int argc, char** argv)
{
    for (int index = 0; index < argc; index++) {
        std::cout << "ARGUMENT:" << argv[index] << std::endl;
    }
}

int runEditor(int argc, char** argv)
{
    std::cout << label << " started; argc: " << argc << " argv:" << argv << std::endl;
    echoArguments(argc, argv);

    auto controller = std::make_shared<Voxmere::MainGameController>();
    if (argc > 1) {
        controller->serializedScene = std::make_shared<std::string>(argv[1]);
    }
    controller->start();

    // The runner needs the input controller, which exists only once start() has built the IO stack.
    for (int index = 0; index < argc; index++) {
        std::cout << "ARGUMENT:" << argv[index] << std::endl;
        if (argv[index] == testRunnerSwitch) {
            std::cout << "ADDDED TEST RUNNER" << std::endl;
            controller->testRunner = std::make_shared<VoxmereTests::DefaultTestRunner>(
                VostrelCore::Utils::Shortcuts::toNotNull(controller->inputController),
                VostrelCore::Utils::Shortcuts::toNotNull(controller));
        }
    }

    controller->switchToEditorState();
    controller->startGameLoop();
    std::cout << label << " succeded" << std::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    protectStandardStreams();
    return runReportingExceptions([argc, argv] { return runEditor(argc, argv); });
}
