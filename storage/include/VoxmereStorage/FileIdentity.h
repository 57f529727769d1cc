#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace VoxmereStorage {

// A file as it was when it was last read or written, to tell whether another program changed it since, in
// place or by putting another file at its name.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::uint64_t contentHash = 0;

    static FileIdentity of(const struct stat& status, std::string_view content);
    // FNV-1a: the same on every machine and in every build, since markers keep it on the disk.
    static std::uint64_t hash(std::string_view content);

    // Everything but the content.
    bool sameStatus(const struct stat& status) const;
    // One line, and read back; nothing for text that is not such a line.
    std::string text() const;
    static std::optional<FileIdentity> fromText(std::string_view text);

    bool operator==(const FileIdentity&) const = default;
};

} // namespace VoxmereStorage
