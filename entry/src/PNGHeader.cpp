#include "PNGHeader.h"

#include <fstream>

namespace {

// The signature, then the first chunk, which must be the 13-byte header: its length, its type, the width and
// the height, each four bytes, most significant first.
constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view firstChunk = std::string_view("\0\0\0\x0dIHDR", 8);
constexpr std::size_t sizeEnd = signature.size() + firstChunk.size() + 8;

long long bigEndian(std::string_view bytes)
{
    long long value = 0;
    for (char byte : bytes) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

} // namespace

std::optional<PNGHeader> PNGHeader::read(std::string_view bytes)
{
    if (bytes.size() < sizeEnd || !bytes.starts_with(signature)
        || bytes.substr(signature.size(), firstChunk.size()) != firstChunk) {
        return std::nullopt;
    }
    const auto size = bytes.substr(signature.size() + firstChunk.size(), 8);
    return PNGHeader { bigEndian(size.substr(0, 4)), bigEndian(size.substr(4, 4)) };
}

std::optional<PNGHeader> PNGHeader::readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string start(sizeEnd, '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(file.gcount()));
    return read(start);
}
