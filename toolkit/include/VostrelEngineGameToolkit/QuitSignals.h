#pragma once

namespace VostrelEngine::GameToolkit {

// SIGINT, SIGTERM and SIGHUP (Ctrl+C, a plain kill, the terminal closing) end the program as its own exit
// does, so that the exit handlers still finish their work (a save in flight, say): the handler only records
// the signal, and the main loop calls exit() at the start of its next frame. After every other exit handler
// standard output is flushed and the process ends by that same signal, as whoever sent it expects.
// Once one signal is recorded they all take their default action again, so a second one ends the program at
// once. A signal that is ignored when the program starts (nohup) stays ignored.
class QuitSignals {
public:
    // Call before registering the exit handlers that must run first: the end by the signal is the last one.
    static void install();
    // Ends the process through exit() when a signal was recorded; the main loop calls it once a frame.
    static void exitIfReceived();
};

} // namespace VostrelEngine::GameToolkit
