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

} // namespace

void FrameBufferedOutput::install()
{
    std::setvbuf(stdout, nullptr, _IOFBF, bufferBytes);
    // A function-local object outlives main() and is destroyed by any normal end of the process, std::exit
    // from inside the loop included, before the standard streams are.
    static FrameBufferedOutput buffer(std::cout.rdbuf());
    std::cout.rdbuf(&buffer);
}

void FrameBufferedOutput::flushFrame()
{
    if (std::fflush(stdout) != 0) {
        reportFailure(errno);
    }
}

FrameBufferedOutput::FrameBufferedOutput(std::streambuf* replaced)
    : replaced(replaced)
{
}

FrameBufferedOutput::~FrameBufferedOutput()
{
    flushFrame();
    std::cout.rdbuf(replaced);
}

FrameBufferedOutput::int_type FrameBufferedOutput::overflow(int_type character)
{
    if (traits_type::eq_int_type(character, traits_type::eof())) {
        return traits_type::not_eof(character);
    }
    if (std::fputc(character, stdout) == EOF) {
        reportFailure(errno);
    }
    // Never report the failure to the stream: a failed stream would drop every later line, even once
    // standard output can take them again.
    return character;
}

std::streamsize FrameBufferedOutput::xsputn(const char* characters, std::streamsize count)
{
    if (std::fwrite(characters, 1, count, stdout) != static_cast<std::size_t>(count)) {
        reportFailure(errno);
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
