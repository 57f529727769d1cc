#pragma once

#include <fstream>
#include <limits>
#include <malloc.h>
#include <string>

namespace VoxmereTesting {

// Bytes handed out by malloc and not yet freed, big blocks included.
inline double liveHeapBytes()
{
    auto info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// The process's resident size, as the kernel counts it.
inline double residentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        double kibibytes = 0;
        if (name == "VmRSS:" && status >> kibibytes) {
            return kibibytes * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

} // namespace VoxmereTesting
