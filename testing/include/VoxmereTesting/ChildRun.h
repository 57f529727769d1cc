#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VoxmereTesting {

// How a child process ended and what it wrote to standard output.
struct ChildRun {
    // -1 when it was ended by a signal.
    int exitStatus;
    // 0 when it exited.
    int signal;
    std::string output;
};

// What the descriptor holds now, without waiting for more when it is non-blocking.
inline std::string readAvailable(int descriptor)
{
    std::string text;
    char chunk[4096];
    ssize_t count;
    while ((count = read(descriptor, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(count));
    }
    return text;
}

// Runs body in a child process whose standard output is a pipe, for what stays with a process (its exit
// handlers, its signal actions). Body gets the pipe's non-blocking reading end, to see what has gone through
// so far, and returns the child's exit status.
inline ChildRun runInChild(const std::function<int(int output)>& body)
{
    int pipeDescriptors[2];
    if (pipe(pipeDescriptors) != 0) {
        return { -1, 0, "no pipe" };
    }
    // The reading end is shared with the child: neither side waits on it.
    fcntl(pipeDescriptors[0], F_SETFL, O_NONBLOCK);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeDescriptors[1], STDOUT_FILENO);
        close(pipeDescriptors[1]);
        std::exit(body(pipeDescriptors[0]));
    }
    close(pipeDescriptors[1]);
    int status = 0;
    waitpid(child, &status, 0);
    ChildRun run { WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
                   readAvailable(pipeDescriptors[0]) };
    close(pipeDescriptors[0]);
    return run;
}

// The process id of a child that has already ended, which no running process has (until the system gives it
// out again, after a full round of process ids).
inline pid_t endedProcessId()
{
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

} // namespace VoxmereTesting
