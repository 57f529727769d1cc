#pragma once

#include "VoxFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

// Little-endian chunks.
class VoxChunkWriter {
public:
    void int32(std::int64_t value)
    {
        const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>((bits >> shift) & 0xFF);
        }
    }
    void byte(std::uint8_t value) { bytes += static_cast<char>(value); }
    void text(std::string_view value)
    {
        int32(static_cast<std::int64_t>(value.size()));
        bytes += value;
    }
    void attributes(const AttributeList& pairs)
    {
        int32(static_cast<std::int64_t>(pairs.size()));
        for (const auto& [key, value] : pairs) {
            text(key);
            text(value);
        }
    }
    // id, then content and children as written by the functions.
    template <typename Content, typename Children> void chunk(const char* id, Content content, Children children)
    {
        bytes += id;
        const std::size_t sizes = bytes.size();
        int32(0);
        int32(0);
        content();
        const std::size_t contentEnd = bytes.size();
        children();
        patch(sizes, contentEnd - sizes - 8);
        patch(sizes + 4, bytes.size() - contentEnd);
    }
    template <typename Content> void chunk(const char* id, Content content)
    {
        chunk(id, content, [] {});
    }

    // A model's SIZE and XYZI chunks.
    void model(const std::array<std::int64_t, 3>& size, const std::vector<std::array<std::uint8_t, 4>>& voxels)
    {
        chunk("SIZE", [&] {
            for (const std::int64_t extent : size) {
                int32(extent);
            }
        });
        chunk("XYZI", [&] {
            int32(static_cast<std::int64_t>(voxels.size()));
            // Each voxel is its four bytes in file order.
            static_assert(sizeof(voxels[0]) == 4);
            bytes.append(reinterpret_cast<const char*>(voxels.data()), 4 * voxels.size());
        });
    }
    // The node's chunk, nTRN, nGRP or nSHP by its kind; a shape shows its children without attributes of theirs.
    void node(std::int32_t id, const Node& node)
    {
        const char* ids[] = { "nTRN", "nGRP", "nSHP" };
        chunk(ids[static_cast<int>(node.kind)], [&] {
            int32(id);
            attributes(node.attributes);
            if (node.kind == Node::Kind::transform) {
                int32(node.children.front());
                int32(node.reserved);
                int32(node.layer);
                int32(static_cast<std::int64_t>(node.frames.size()));
                for (const AttributeList& frame : node.frames) {
                    attributes(frame);
                }
                return;
            }
            int32(static_cast<std::int64_t>(node.children.size()));
            for (const std::int32_t child : node.children) {
                int32(child);
                if (node.kind == Node::Kind::shape) {
                    int32(0);
                }
            }
        });
    }

    std::string bytes;

private:
    void patch(std::size_t at, std::size_t value)
    {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes[at + static_cast<std::size_t>(shift / 8)] = static_cast<char>((value >> shift) & 0xFF);
        }
    }
};

} // namespace VoxmereFormats
