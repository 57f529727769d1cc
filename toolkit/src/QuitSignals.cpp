#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>
#include <VostrelEngineGameToolkit/QuitSignals.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include <pthread.h>

namespace VostrelEngine::GameToolkit {

namespace {

    constexpr int quitSignals[] = { SIGINT, SIGTERM, SIGHUP };

    // Any thread may take the signal, so the record is an atomic that a handler may touch.
    std::atomic<int> receivedSignal { 0 };
    static_assert(std::atomic<int>::is_always_lock_free);

    // Which of them got the handler; written before the handlers are installed, only read after.
    bool caught[std::size(quitSignals)] = {};

    void setAction(int signal, void (*handler)(int))
    {
        struct sigaction action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        for (int quitSignal : quitSignals) {
            sigaddset(&action.sa_mask, quitSignal);
        }
        // Restarted calls, so that no read or write elsewhere fails only because a signal came.
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }

    void record(int signal)
    {
        int none = 0;
        receivedSignal.compare_exchange_strong(none, signal);
        for (std::size_t index = 0; index < std::size(quitSignals); index++) {
            if (caught[index]) {
                setAction(quitSignals[index], SIG_DFL);
            }
        }
    }

    void endByReceivedSignal()
    {
        const int signal = receivedSignal.load();
        if (signal == 0) {
            return;
        }
        // Ending by the signal skips the rest of exit(), which would have written what standard output holds.
        FrameBufferedOutput::flushFrame();
        sigset_t unblocked;
        sigemptyset(&unblocked);
        sigaddset(&unblocked, signal);
        pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
        std::raise(signal);
    }

} // namespace

void QuitSignals::install()
{
    std::atexit(endByReceivedSignal);
    for (std::size_t index = 0; index < std::size(quitSignals); index++) {
        struct sigaction current;
        sigaction(quitSignals[index], nullptr, &current);
        caught[index] = current.sa_handler != SIG_IGN;
    }
    for (std::size_t index = 0; index < std::size(quitSignals); index++) {
        if (caught[index]) {
            setAction(quitSignals[index], record);
        }
    }
}

void QuitSignals::exitIfReceived()
{
    if (const int signal = receivedSignal.load()) {
        // The status a shell reports for the signal, should ending by it fail.
        std::exit(128 + signal);
    }
}

} // namespace VostrelEngine::GameToolkit
