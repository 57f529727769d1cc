#pragma once

#include <functional>

// Runs body and returns its status. An exception that escapes it is written out, its what() text to standard
// output or "Caught unknown exception." to standard error, and the status is then 1.
int runReportingExceptions(const std::function<int()>& body);
