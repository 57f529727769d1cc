/*
 * Reads numbers and text from a range of bytes by moving one offset forward. byte(), int32() and
 * text() call need() before they touch the bytes, so a read past the end throws and leaves the
 * offset where it was. Readers made by part() still report positions in the whole file.
 */
#include "ByteReader.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <utility>

namespace VoxmereFormats {

ByteReader::ByteReader(std::string_view bytes, std::string what, std::size_t base)
    : bytes(bytes)
    , what(std::move(what))
    , base(base)
{
}

void ByteReader::need(std::size_t size) const
{
    if (size > remaining()) {
        VostrelCore::Utils::throwRuntimeException(what + " ends early: " + std::to_string(size) + " more bytes needed, "
                                                  + std::to_string(remaining()) + " left");
    }
}

std::uint8_t ByteReader::byte()
{
    need(1);
    return static_cast<std::uint8_t>(bytes[offset++]);
}

std::int32_t ByteReader::int32()
{
    need(4);
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // The byte goes through an unsigned type, as a negative char would fill the higher bits
        // with its sign: 01 02 00 00 gives 1 + 512 = 513.
        value |= std::uint32_t { static_cast<std::uint8_t>(bytes[offset++]) } << shift;
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t ByteReader::count(std::int64_t limit, const char* name)
{
    const std::int32_t value = int32();
    if (value < 0 || value > limit) {
        VostrelCore::Utils::throwRuntimeException(std::string(name) + " " + std::to_string(value) + " in " + what
                                                  + " is not between 0 and " + std::to_string(limit));
    }
    return value;
}

std::string_view ByteReader::text(std::size_t size)
{
    need(size);
    const auto text = bytes.substr(offset, size);
    offset += size;
    return text;
}

ByteReader ByteReader::part(std::size_t size, std::string partName)
{
    // Taken before text() moves the offset past the part.
    const std::size_t start = position();
    return ByteReader(text(size), std::move(partName), start);
}

} // namespace VoxmereFormats
