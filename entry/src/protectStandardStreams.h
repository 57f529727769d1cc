#pragma once

// Makes standard input, output and error safe to use before anything else opens a file: a closed one is
// opened on /dev/null (otherwise the next file or socket opened, the X connection say, would take its number
// and receive the scene lines), a reader that goes away no longer kills the process with SIGPIPE, and
// standard output is written in bulk, once a frame, with a failed write reported once.
void protectStandardStreams();
