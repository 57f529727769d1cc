#pragma once

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace VoxmereStorage {

// A file that could not be written, with why; what() says "Cannot write PATH: REASON".
class WriteError : public std::runtime_error {
public:
    WriteError(std::filesystem::path path, std::error_code error);

    const std::filesystem::path& path() const;
    std::error_code error() const;

private:
    std::filesystem::path writtenPath;
    std::error_code errorCode;
};

} // namespace VoxmereStorage
