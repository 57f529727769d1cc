#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace VoxmereStorage {

// Looks at a regular file before it is read: given its size in bytes and its first bytes (up to
// screenedLength), why it cannot be what the reader wants, or empty when it may be.
using FileScreen = std::function<std::string(std::uintmax_t size, std::string_view start)>;
constexpr std::size_t screenedLength = 4096;

// Up to limit bytes of what the descriptor has to read, or the errno of the failure; a descriptor that has
// nothing to read now ends there.
int readAvailable(int descriptor, std::string& text, std::size_t limit);

// The whole of the regular file at path and its status, or the errno of the failure: EISDIR for a folder,
// EINVAL for anything else that is not a regular file, EFBIG when it holds more than limit bytes, even when
// it grows while it is read. Opened without blocking, so that a named pipe put at the path hangs nobody.
int readRegularFile(const std::filesystem::path& path, std::string& text, struct stat& status,
                    std::size_t limit = std::string::npos);

// Why the screen refuses the regular file at path, from its first bytes only; empty when it does not, when
// there is no screen, or when there is no regular file to look at, which is for the reading to tell about.
std::string screenRegularFile(const std::filesystem::path& path, const FileScreen& screen);

} // namespace VoxmereStorage
