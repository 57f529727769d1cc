#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>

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
    // Writes the text as std::cout << *text would, without copying it: on the bulk buffer it is held, and what is
    // written after it waits behind it, until the frame's lines go out, so that a text of megabytes does not hold
    // up the frame it belongs to. Anywhere else (nothing installed, or std::cout taken over) it is written at once.
    static void writeShared(std::shared_ptr<const std::string> text);

    ~FrameBufferedOutput() override;

protected:
    int_type overflow(int_type character) override;
    std::streamsize xsputn(const char* characters, std::streamsize count) override;
    // std::endl lands here: the line waits for the frame's flush.
    int sync() override;

private:
    explicit FrameBufferedOutput(std::streambuf* replaced);
    static void reportFailure(int error);
    static void writeOut(const char* characters, std::size_t count);
    // False when nothing is held, and the bytes are to be written as they come.
    bool holdBehind(const char* characters, std::size_t count);
    // With heldMutex taken.
    void writeHeld();

    std::streambuf* replaced;
    // Other threads write lines too; holding is only read without the mutex, so that writing nothing held costs
    // no lock.
    std::atomic<bool> holding = false;
    std::mutex heldMutex;
    std::shared_ptr<const std::string> heldText;
    std::string heldAfter;
};

} // namespace VostrelEngine::GameToolkit
