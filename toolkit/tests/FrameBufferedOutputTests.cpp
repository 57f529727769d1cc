#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>
#include <VoxmereTesting/ChildRun.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

using VostrelEngine::GameToolkit::FrameBufferedOutput;

namespace {

using VoxmereTesting::ChildRun;
using VoxmereTesting::readAvailable;

// The bulk buffer stays for the rest of a process, so each test installs it in a child of its own.
ChildRun runInChild(const std::function<int(int output)>& body)
{
    return VoxmereTesting::runInChild([&body](int output) {
        FrameBufferedOutput::install();
        return body(output);
    });
}

} // namespace

TEST(FrameBufferedOutput, LineEndsWaitForTheFrameFlushThenGoOutInOrder)
{
    auto run = runInChild([](int output) {
        std::cout << "first" << std::endl << "second" << std::endl;
        std::cout.flush();
        if (!readAvailable(output).empty()) {
            return 2;
        }
        FrameBufferedOutput::flushFrame();
        return readAvailable(output) == "first\nsecond\n" ? 3 : 4;
    });
    EXPECT_EQ(run.exitStatus, 3);
}

TEST(FrameBufferedOutput, ExitFromAnywhereWritesWhatIsLeftAndKeepsItsStatus)
{
    auto run = runInChild([](int) {
        std::cout << "before the frame ended" << std::endl;
        std::exit(10);
        return 0;
    });
    EXPECT_EQ(run.exitStatus, 10);
    EXPECT_EQ(run.output, "before the frame ended\n");
}
