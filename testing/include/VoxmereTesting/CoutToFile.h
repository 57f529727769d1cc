#pragma once

#include <filesystem>
#include <fstream>
#include <iostream>

namespace VoxmereTesting {

// Sends what is written to std::cout into a file while it lives, for runs that print more than is worth keeping
// in memory.
class CoutToFile {
public:
    explicit CoutToFile(const std::filesystem::path& path)
        : file(path)
        , original(std::cout.rdbuf(file.rdbuf()))
    {
    }
    ~CoutToFile() { std::cout.rdbuf(original); }
    CoutToFile(const CoutToFile&) = delete;
    CoutToFile& operator=(const CoutToFile&) = delete;

private:
    std::ofstream file;
    std::streambuf* original;
};

} // namespace VoxmereTesting
