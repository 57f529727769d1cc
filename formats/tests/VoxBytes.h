/*
 * Puts together the bytes of .vox files from small parts that are joined as strings. Numbers,
 * texts and attribute lists make up a chunk's content, chunk adds the header with the sizes, and
 * file wraps the joined chunks in MAIN. Nothing is checked, so a test can also build files that a
 * reader must refuse.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Hand-made .vox bytes for the tests: chunks, their contents, whole files.
namespace VoxBytes {

inline std::string int32(std::int64_t value)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        // Lowest byte first: 150 becomes 96 00 00 00 in hexadecimal. The unsigned cast makes -1
        // four bytes of FF.
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> shift) & 0xFF);
    }
    return bytes;
}

inline std::string text(const std::string& value) { return int32(static_cast<std::int64_t>(value.size())) + value; }

inline std::string attributes(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    // The number of pairs comes first, so an empty list is still four zero bytes and not nothing.
    std::string bytes = int32(static_cast<std::int64_t>(pairs.size()));
    for (const auto& [key, value] : pairs) {
        bytes += text(key) + text(value);
    }
    return bytes;
}

inline std::string chunk(const std::string& id, const std::string& content, const std::string& children = "")
{
    // Both sizes are in bytes and leave out this header of 12. The id must have exactly four
    // characters, or a reader would take the sizes from the wrong place.
    return id + int32(static_cast<std::int64_t>(content.size())) + int32(static_cast<std::int64_t>(children.size()))
           + content + children;
}

inline std::string size(int x, int y, int z) { return chunk("SIZE", int32(x) + int32(y) + int32(z)); }

// x, y, z, colour index
inline std::string voxels(std::initializer_list<std::vector<int>> list)
{
    std::string content = int32(static_cast<std::int64_t>(list.size()));
    for (const auto& voxel : list) {
        for (const int value : voxel) {
            // One byte for each value, so each voxel needs exactly four values from 0 to 255 to
            // agree with the count in front.
            content += static_cast<char>(value);
        }
    }
    return chunk("XYZI", content);
}

// Colour index i + 1 gets (i, 2 i, 3 i) modulo 256.
inline std::string palette()
{
    std::string content;
    for (int entry = 0; entry < 256; entry++) {
        content += static_cast<char>(entry);
        content += static_cast<char>(2 * entry);
        // The cast keeps the low byte: entry 100 gives 300 - 256 = 44.
        content += static_cast<char>(3 * entry);
        content += static_cast<char>(255);
    }
    return chunk("RGBA", content);
}

inline std::string transform(int id, int child, const std::vector<std::pair<std::string, std::string>>& frame)
{
    // The child is named by its id in the content and is not nested as a chunk. The 1 counts the
    // frames, and one attribute list follows for it.
    return chunk("nTRN",
                 int32(id) + attributes({}) + int32(child) + int32(-1) + int32(0) + int32(1) + attributes(frame));
}

inline std::string group(int id, std::initializer_list<int> children)
{
    std::string content = int32(id) + attributes({}) + int32(static_cast<std::int64_t>(children.size()));
    for (const int child : children) {
        content += int32(child);
    }
    return chunk("nGRP", content);
}

inline std::string shape(int id, int model)
{
    // One model, given by its number, with an empty attribute list of its own.
    return chunk("nSHP", int32(id) + attributes({}) + int32(1) + int32(model) + attributes({}));
}

inline std::string file(const std::string& children, int version = 150)
{
    // MAIN has no content; all other chunks are its children, in the order the caller joined them.
    return "VOX " + int32(version) + chunk("MAIN", "", children);
}

} // namespace VoxBytes
