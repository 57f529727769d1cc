#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace VostrelEngine::GameToolkit {

namespace {

    // Loading a large scene writes hundreds of thousands of lines in one frame; this many bytes go out per write.
    constexpr std::size_t bufferBytes = 1 << 16;

    bool failureReported = false;

    FrameBufferedOutput* installed = nullptr;

} // namespace

void FrameBufferedOutput::install()
{
    std::setvbuf(stdout, nullptr, _IOFBF, bufferBytes);
    // A function-local object outlives main() and is destroyed by any normal end of the process, std::exit
    // from inside the loop included, before the standard streams are.
    static FrameBufferedOutput buffer(std::cout.rdbuf());
    std::cout.rdbuf(&buffer);
    installed = &buffer;
}

void FrameBufferedOutput::flushFrame()
{
    if (installed && installed->holding) {
        std::lock_guard guard(installed->heldMutex);
        installed->writeHeld();
    }
    if (std::fflush(stdout) != 0) {
        reportFailure(errno);
    }
}

FrameBufferedOutput::FrameBufferedOutput(std::streambuf* replaced)
    : replaced(replaced)
{
}

void FrameBufferedOutput::writeShared(std::shared_ptr<const std::string> text)
{
    if (!installed || std::cout.rdbuf() != installed) {
        std::cout << *text;
        return;
    }
    std::lock_guard guard(installed->heldMutex);
    // What the C library buffers came before, and goes out before it.
    installed->writeHeld();
    installed->heldText = std::move(text);
    installed->holding = true;
}

FrameBufferedOutput::~FrameBufferedOutput()
{
    flushFrame();
    installed = nullptr;
    std::cout.rdbuf(replaced);
}

bool FrameBufferedOutput::holdBehind(const char* characters, std::size_t count)
{
    if (!holding) {
        return false;
    }
    std::lock_guard guard(heldMutex);
    if (!heldText) {
        return false;
    }
    heldAfter.append(characters, count);
    // Lines enough to fill the C library's buffer go out, and the held text with them.
    if (heldAfter.size() >= bufferBytes) {
        writeHeld();
    }
    return true;
}

void FrameBufferedOutput::writeHeld()
{
    if (!heldText) {
        return;
    }
    writeOut(heldText->data(), heldText->size());
    writeOut(heldAfter.data(), heldAfter.size());
    heldText.reset();
    heldAfter.clear();
    holding = false;
}

void FrameBufferedOutput::writeOut(const char* characters, std::size_t count)
{
    if (std::fwrite(characters, 1, count, stdout) != count) {
        reportFailure(errno);
    }
}

FrameBufferedOutput::int_type FrameBufferedOutput::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof())) {
        return traits_type::not_eof(character);
    }
    const char byte = traits_type::to_char_type(character);
    if (!holdBehind(&byte, 1) && std::fputc(character, stdout) == EOF) {
        reportFailure(errno);
    }
    // Never report the failure to the stream: a failed stream would drop every later line, even once
    // standard output can take them again.
    return character;
}

std::streamsize FrameBufferedOutput::xsputn(const char* characters, std::streamsize count)
{
    if (!holdBehind(characters, static_cast<std::size_t>(count))) {
        writeOut(characters, static_cast<std::size_t>(count));
    }
    return count;
}

int FrameBufferedOutput::sync() { return 0; }

void FrameBufferedOutput::reportFailure(int error)
{
    std::clearerr(stdout);
    if (failureReported) {
        return;
    }
    failureReported = true;
    std::cerr << "Writing to standard output failed (" << std::strerror(error)
              << "); the program goes on, but what it writes there may be lost" << std::endl;
}

} // namespace VostrelEngine::GameToolkit
