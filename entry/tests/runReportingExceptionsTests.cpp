/*
 * Checks how runReportingExceptions turns the outcome of a body into an exit status and text. The
 * run helper captures both output streams around the call, so each test can tell which stream a
 * message went to and that the other stayed empty.
 */
#include "runReportingExceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct Report {
    int status;
    std::string output;
    std::string errors;
};

Report run(const std::function<int()>& body)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = runReportingExceptions(body);
    // Both captures are ended here, whatever the body did, because GoogleTest allows only one
    // capture of a stream at a time.
    std::string output = testing::internal::GetCapturedStdout();
    return { status, output, testing::internal::GetCapturedStderr() };
}

TEST(runReportingExceptions, PassesTheStatusOfTheBody)
{
    for (int status : { 0, 7 }) {
        const auto report = run([status] { return status; });
        EXPECT_EQ(report.status, status);
        EXPECT_EQ(report.output, "");
        EXPECT_EQ(report.errors, "");
    }
}

TEST(runReportingExceptions, WritesTheTextOfAStandardExceptionToStandardOutput)
{
    // The explicit int return type is needed: a lambda that only throws would deduce void and not
    // convert to std::function<int()>.
    const auto runtime = run([]() -> int { throw std::runtime_error("No image at path: a.b"); });
    EXPECT_EQ(runtime.status, 1);
    EXPECT_EQ(runtime.output, "No image at path: a.b\n");
    EXPECT_EQ(runtime.errors, "");

    // std::logic_error does not derive from std::runtime_error, so this covers a second branch of
    // the standard exceptions.
    const auto logic = run([]() -> int { throw std::logic_error("unhandled empty controller did finish notify"); });
    EXPECT_EQ(logic.status, 1);
    EXPECT_EQ(logic.output, "unhandled empty controller did finish notify\n");
}

TEST(runReportingExceptions, ReportsAnyOtherExceptionOnStandardError)
{
    // An int carries no text to pass on, so a fixed message is expected, on the other stream.
    const auto report = run([]() -> int { throw 42; });
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.output, "");
    EXPECT_EQ(report.errors, "Caught unknown exception.\n");
}

} // namespace
