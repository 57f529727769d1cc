#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace VoxmereTesting {

// Keeps what is written to std::cout (or to the stream given, such as std::cerr) while it lives; the test
// framework's own reports still get through.
class CoutCapture {
public:
    explicit CoutCapture(std::ostream& stream = std::cout)
        : stream(stream)
        , original(stream.rdbuf(captured.rdbuf()))
    {
    }
    ~CoutCapture() { stream.rdbuf(original); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    // What was written since the last take.
    std::string take()
    {
        std::string text = captured.str();
        captured.str("");
        return text;
    }

private:
    std::ostringstream captured;
    std::ostream& stream;
    std::streambuf* original;
};

} // namespace VoxmereTesting
