/*
 * Prepares descriptors 0, 1 and 2 first, then the SIGPIPE handling, then the output buffer that
 * writes through them.
 */
#include "protectStandardStreams.h"

#include <VostrelEngineGameToolkit/FrameBufferedOutput.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool isClosed(int descriptor) { return fcntl(descriptor, F_GETFD) == -1 && errno == EBADF; }

void openClosedOnNull(int descriptor)
{
    if (!isClosed(descriptor)) {
        return;
    }
    int opened = open("/dev/null", O_RDWR);
    // open returns the lowest free number, which may be below the one wanted; the copy then makes
    // the extra descriptor redundant.
    if (opened >= 0 && opened != descriptor) {
        dup2(opened, descriptor);
        close(opened);
    }
}

} // namespace

void protectStandardStreams()
{
    for (int descriptor : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        openClosedOnNull(descriptor);
    }
    // A failed write then returns EPIPE, which the output buffer reports.
    std::signal(SIGPIPE, SIG_IGN);
    VostrelEngine::GameToolkit::FrameBufferedOutput::install();
}
