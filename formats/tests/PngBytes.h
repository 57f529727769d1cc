#pragma once

#include <zlib.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// PNG files made here byte by byte, so that the picture reader is tried on files no PNG library of ours wrote.
namespace PngBytes {

inline std::string bigEndian(std::uint32_t value)
{
    return { static_cast<char>(value >> 24), static_cast<char>(value >> 16 & 0xff),
             static_cast<char>(value >> 8 & 0xff), static_cast<char>(value & 0xff) };
}

inline std::string chunk(const std::string& type, const std::string& data)
{
    const std::string typed = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(static_cast<std::uint32_t>(crc));
}

inline const std::string signature = "\x89PNG\r\n\x1a\n";

inline std::string header(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType)
{
    return chunk("IHDR", bigEndian(width) + bigEndian(height)
                             + std::string { static_cast<char>(bitDepth), static_cast<char>(colourType), 0, 0, 0 });
}

// rows: each row's bytes, without the filter byte, which is 0 (none) for every row.
inline std::string file(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType,
                        const std::vector<std::string>& rows, const std::string& beforeData = "")
{
    std::string raw;
    for (const std::string& row : rows) {
        raw += '\0' + row;
    }
    std::string compressed(compressBound(static_cast<uLong>(raw.size())), '\0');
    uLongf size = static_cast<uLongf>(compressed.size());
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    compressed.resize(size);
    return signature + header(width, height, bitDepth, colourType) + beforeData + chunk("IDAT", compressed)
           + chunk("IEND", "");
}

// Eight bits a channel, with alpha; pixels row by row from the top.
inline std::string rgba(std::uint32_t width, const std::vector<std::array<std::uint8_t, 4>>& pixels)
{
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < pixels.size(); at += width) {
        std::string row;
        for (std::size_t pixel = at; pixel < at + width; pixel++) {
            row.append(reinterpret_cast<const char*>(pixels[pixel].data()), 4);
        }
        rows.push_back(row);
    }
    return file(width, static_cast<std::uint32_t>(rows.size()), 8, 6, rows);
}

} // namespace PngBytes
