/*
 * Captures a file's status fields and content hash as one comparable value, and turns it into a
 * line of numbers and back.
 */
#include <VoxmereStorage/FileIdentity.h>

#include <sstream>

namespace VoxmereStorage {

FileIdentity FileIdentity::of(const struct stat& status, std::string_view content)
{
    return { static_cast<std::uint64_t>(status.st_dev),         static_cast<std::uint64_t>(status.st_ino),
             static_cast<std::uint64_t>(status.st_size),        static_cast<std::int64_t>(status.st_mtim.tv_sec),
             static_cast<std::int64_t>(status.st_mtim.tv_nsec), hash(content) };
}

std::uint64_t FileIdentity::hash(std::string_view content)
{
    std::uint64_t value = 14695981039346656037ull;
    for (const char byte : content) {
        // Without the cast, a byte from 0x80 up would be sign-extended where char is signed,
        // giving another hash there. The product wraps modulo 2^64.
        value = (value ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return value;
}

bool FileIdentity::sameStatus(const struct stat& status) const
{
    auto other = of(status, "");
    // Taking over this identity's own hash leaves only the status fields to decide the comparison.
    other.contentHash = contentHash;
    return other == *this;
}

std::string FileIdentity::text() const
{
    std::ostringstream line;
    line << device << ' ' << inode << ' ' << size << ' ' << modifiedSeconds << ' ' << modifiedNanoseconds << ' '
         << contentHash << '\n';
    return line.str();
}

std::optional<FileIdentity> FileIdentity::fromText(std::string_view text)
{
    std::istringstream line { std::string(text) };
    FileIdentity identity;
    std::string rest;
    // A missing, malformed or out-of-range number fails the stream, and a seventh word is refused;
    // trailing white space such as the line end passes.
    if (!(line >> identity.device >> identity.inode >> identity.size >> identity.modifiedSeconds
          >> identity.modifiedNanoseconds >> identity.contentHash)
        || (line >> rest)) {
        return std::nullopt;
    }
    return identity;
}

} // namespace VoxmereStorage
