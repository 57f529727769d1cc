/*
 * Runs each case in a child process, since a case may end by a signal that would take the test
 * program with it. The child installs the handlers, registers an exit handler, prints, raises its
 * signals and calls exitIfReceived. The parent then compares how the child ended and what it
 * wrote.
 */
#include <VostrelEngineGameToolkit/QuitSignals.h>
#include <VoxmereTesting/ChildRun.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using VostrelEngine::GameToolkit::QuitSignals;

namespace {

struct SignalCase {
    const char* name;
    // Ignored before the handlers are installed, as nohup does; 0 for none.
    int ignoredAtStart;
    std::vector<int> raised;
    // How the process ends: by a signal, or else with the status the body returns.
    int endingSignal;
    int exitStatus;
    std::string output;
};

void PrintTo(const SignalCase& testCase, std::ostream* stream) { *stream << testCase.name; }

// The order matters: the first line is still buffered when the exit handler prints, and both are
// written out at exit.
const char* const whole = "written before\nexit handlers ran\n";

class QuitSignalsEnd : public testing::TestWithParam<SignalCase> { };

TEST_P(QuitSignalsEnd, ComesAfterTheExitHandlersAndTheLastOutput)
{
    const auto& given = GetParam();
    const auto run = VoxmereTesting::runInChild([&given](int) {
        if (given.ignoredAtStart) {
            std::signal(given.ignoredAtStart, SIG_IGN);
        }
        QuitSignals::install();
        std::atexit([] { std::printf("exit handlers ran\n"); });
        // Standard output is a pipe: this waits in the buffer until something writes it.
        std::printf("written before\n");
        // A first signal is only noted, and the child runs on to exitIfReceived. A second one ends
        // it here, so the buffered line is lost and the last case expects "".
        for (int signal : given.raised) {
            std::raise(signal);
        }
        QuitSignals::exitIfReceived();
        return 7;
    });
    EXPECT_EQ(run.signal, given.endingSignal);
    // A child ended by a signal has no exit status, which the run reports as -1.
    EXPECT_EQ(run.exitStatus, given.endingSignal ? -1 : given.exitStatus);
    EXPECT_EQ(run.output, given.output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuitSignalsEnd,
    testing::Values(SignalCase { "Interrupt", 0, { SIGINT }, SIGINT, 0, whole },
                    SignalCase { "Terminate", 0, { SIGTERM }, SIGTERM, 0, whole },
                    SignalCase { "HangUp", 0, { SIGHUP }, SIGHUP, 0, whole },
                    SignalCase { "NoSignalGoesOn", 0, {}, 0, 7, whole },
                    SignalCase { "AnIgnoredOneStaysIgnored", SIGHUP, { SIGHUP, SIGTERM }, SIGTERM, 0, whole },
                    SignalCase { "ASecondOneEndsAtOnce", 0, { SIGTERM, SIGINT }, SIGINT, 0, "" }),
    [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

} // namespace
