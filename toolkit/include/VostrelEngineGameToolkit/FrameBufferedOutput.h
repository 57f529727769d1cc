#pragma once

#include <streambuf>

namespace VostrelEngine::GameToolkit {

// Standard output in bulk: once installed, std::cout writes into the C library's standard output buffer
// and a line end no longer pushes each line out. The main loop calls flushFrame() once a frame, and the
// process's end writes what is left, whichever way it ends. The first write that fails (a closed pipe, a
// full disk) is reported on standard error with its reason; later ones are not, and writing goes on.
class FrameBufferedOutput : public std::streambuf {
public:
    // Puts std::cout on the bulk buffer. Call once, before anything is written to standard output.
    static void install();
    // Writes what standard output holds; also works, as a plain flush, when nothing was installed.
    static void flushFrame();

    ~FrameBufferedOutput() override;

protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* characters, std::streamsize count) override;
    // std::endl lands here: the line waits for the frame's flush.
    int sync() override;

private:
    explicit FrameBufferedOutput(std::streambuf* replaced);
    static void reportFailure(int error);

    std::streambuf* replaced;
};

} // namespace VostrelEngine::GameToolkit
