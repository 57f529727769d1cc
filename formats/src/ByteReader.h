#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace VoxmereFormats {

// Little-endian values from a part of a file, each read checked against the part's end: a file that ends
// early, or a count or size that points past the end, is refused with the name of what was being read.
class ByteReader {
public:
    // base: where the bytes begin in the file, for messages.
    ByteReader(std::string_view bytes, std::string what, std::size_t base = 0);

    std::uint8_t byte();
    std::int32_t int32();
    // An int32 from 0 to the given limit.
    std::int32_t count(std::int64_t limit, const char* name);
    std::string_view text(std::size_t size);
    // The next size bytes as a reader of their own, called what.
    ByteReader part(std::size_t size, std::string what);

    std::size_t remaining() const { return bytes.size() - offset; }
    bool atEnd() const { return offset == bytes.size(); }
    const std::string& name() const { return what; }
    // Where the next byte stands in the file.
    std::size_t position() const { return base + offset; }

private:
    void need(std::size_t size) const;

    std::string_view bytes;
    std::string what;
    std::size_t base;
    std::size_t offset = 0;
};

} // namespace VoxmereFormats
