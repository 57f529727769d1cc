#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace VoxmereTesting {

// Keeps what is written to std::cout while it lives; the test framework's own reports still get through.
class CoutCapture {
public:
    CoutCapture()
        : original(std::cout.rdbuf(captured.rdbuf()))
    {
    }
    ~CoutCapture() { std::cout.rdbuf(original); }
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
    std::streambuf* original;
};

} // namespace VoxmereTesting
