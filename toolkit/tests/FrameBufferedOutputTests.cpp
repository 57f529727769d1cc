#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using VostrelEngine::GameToolkit::FrameBufferedOutput;

namespace {

struct ChildRun {
    int status;
    std::string output;
};

std::string readAvailable(int descriptor)
{
    std::string text;
    char chunk[4096];
    ssize_t count;
    while ((count = read(descriptor, chunk, sizeof chunk)) > 0) {
        text.append(chunk, count);
    }
    return text;
}

// Runs body in a child process whose standard output is a pipe, with the bulk buffer installed (it stays for
// the rest of a process). Body gets the pipe's reading end to see what has gone through so far and returns the
// child's status; the parent returns that status and whatever is left in the pipe.
ChildRun runInChild(const std::function<int(int output)>& body)
{
    int pipeDescriptors[2];
    EXPECT_EQ(pipe(pipeDescriptors), 0);
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeDescriptors[1], STDOUT_FILENO);
        close(pipeDescriptors[1]);
        fcntl(pipeDescriptors[0], F_SETFL, O_NONBLOCK);
        FrameBufferedOutput::install();
        std::exit(body(pipeDescriptors[0]));
    }
    close(pipeDescriptors[1]);
    int status = 0;
    waitpid(child, &status, 0);
    fcntl(pipeDescriptors[0], F_SETFL, O_NONBLOCK);
    ChildRun run { WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAvailable(pipeDescriptors[0]) };
    close(pipeDescriptors[0]);
    return run;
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
    EXPECT_EQ(run.status, 3);
}

TEST(FrameBufferedOutput, ExitFromAnywhereWritesWhatIsLeftAndKeepsItsStatus)
{
    auto run = runInChild([](int) {
        std::cout << "before the frame ended" << std::endl;
        std::exit(10);
        return 0;
    });
    EXPECT_EQ(run.status, 10);
    EXPECT_EQ(run.output, "before the frame ended\n");
}
