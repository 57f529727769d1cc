/*
 * Checks when text written to std::cout really leaves the process once FrameBufferedOutput is
 * installed. Line ends and explicit flushes no longer send anything; output goes out at
 * flushFrame, at exit, or when the buffer fills up. Shared texts are held by reference and keep
 * their place among the ordinary lines. Each test body runs in a child process, which reads back
 * its own output and reports through its exit status: 3 means success, and the other values tell
 * which check failed.
 */
#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>
#include <VoxmereTesting/ChildRun.h>
#include <VoxmereTesting/CoutCapture.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

using VostrelEngine::GameToolkit::FrameBufferedOutput;

namespace {

using VoxmereTesting::ChildRun;
using VoxmereTesting::readAvailable;

// The bulk buffer stays for the rest of a process, so each test installs it in a child of its own.
ChildRun runInChild(const std::function<int(int output)>& body)
{
    // Installs the buffer first, so that all the body writes goes through it. The body receives a
    // descriptor from which it can read what has been sent so far.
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
        // Both std::endl and an explicit flush have run by now, so anything readable here got out
        // too early.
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
        // Leaves from inside the body without a frame flush. The return below is never reached; it
        // gives the lambda its int result type.
        std::exit(10);
        return 0;
    });
    EXPECT_EQ(run.exitStatus, 10);
    EXPECT_EQ(run.output, "before the frame ended\n");
}

TEST(FrameBufferedOutput, ASharedTextIsHeldUncopiedInItsPlaceAmongTheLinesUntilTheFrameFlush)
{
    auto run = runInChild([](int output) {
        std::cout << "before:";
        const auto text = std::make_shared<const std::string>("the shared text");
        FrameBufferedOutput::writeShared(text);
        std::cout << std::endl << "after" << std::endl;
        // One reference belongs to this test and one to the buffer. A count of 1 would mean that
        // the text was copied or already let go.
        if (!readAvailable(output).empty() || text.use_count() != 2) {
            return 2;
        }
        FrameBufferedOutput::flushFrame();
        // Once written, the text must be released, or it would stay in memory after its frame.
        if (text.use_count() != 1) {
            return 4;
        }
        return readAvailable(output) == "before:the shared text\nafter\n" ? 3 : 5;
    });
    EXPECT_EQ(run.exitStatus, 3);
}

// Lines enough to fill the buffer go out before the frame ends, and the held text before them.
TEST(FrameBufferedOutput, LinesThatFillTheBufferBehindASharedTextTakeItOutFirst)
{
    auto run = runInChild([](int output) {
        // Room in the pipe for every line, since this same process reads them.
        if (fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20) < 0) {
            return 5;
        }
        FrameBufferedOutput::writeShared(std::make_shared<const std::string>("first\n"));
        FrameBufferedOutput::writeShared(std::make_shared<const std::string>("second\n"));
        // With its line end each line takes 100 bytes, so 2000 of them make 200000, well within
        // the 1 << 20 bytes asked for the pipe.
        const std::string line(99, 'x');
        for (int count = 0; count < 2000; count++) {
            std::cout << line << std::endl;
        }
        const std::string early = readAvailable(output);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It also fails when nothing came out early.
        if (early.rfind("first\nsecond\n" + line + "\n", 0) != 0) {
            return 2;
        }
        FrameBufferedOutput::flushFrame();
        const std::string all = early + readAvailable(output);
        // The two shared texts take 6 + 7 = 13 bytes. After them exactly 2000 lines must follow,
        // made of nothing but 'x' and line ends, so no line is lost or doubled.
        return all.size() == 13 + 2000 * 100 && all.find_first_not_of("x\n", 13) == std::string::npos ? 3 : 4;
    });
    EXPECT_EQ(run.exitStatus, 3);
}

TEST(FrameBufferedOutput, ExitWritesAHeldText)
{
    auto run = runInChild([](int) {
        FrameBufferedOutput::writeShared(std::make_shared<const std::string>("held"));
        std::cout << std::endl;
        std::exit(10);
        return 0;
    });
    EXPECT_EQ(run.exitStatus, 10);
    EXPECT_EQ(run.output, "held\n");
}

// Where std::cout is taken over, as tests capture it, the text goes there at once.
TEST(FrameBufferedOutput, ASharedTextGoesAtOnceToAStandardOutputTakenOver)
{
    auto run = runInChild([](int) {
        // Redirects std::cout after the buffer was installed; the text has to follow the
        // redirection without waiting for a flush.
        VoxmereTesting::CoutCapture capture;
        FrameBufferedOutput::writeShared(std::make_shared<const std::string>("at once"));
        return capture.take() == "at once" ? 3 : 2;
    });
    EXPECT_EQ(run.exitStatus, 3);
}
