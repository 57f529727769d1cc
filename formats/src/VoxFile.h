#pragma once

#include <VoxmereScene/Color.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VoxmereFormats {

// What the chunks of a .vox file hold: models, palette and scene graph, as the file has them.
// A chunk of MAIN as the file has it, header included: bytes [begin, end) of the file.
struct RawChunk {
    std::string id;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Keys and values in file order, for writing a node back as it was.
using AttributeList = std::vector<std::pair<std::string, std::string>>;

struct Model {
    std::array<int, 3> size {};
    // x, y, z, colour index
    std::vector<std::array<std::uint8_t, 4>> voxels;
    // Its SIZE and XYZI chunks among VoxFile::chunks.
    std::size_t sizeChunk = 0;
    std::size_t voxelChunk = 0;
};

// p -> rotation * p + translation
struct Placement {
    std::array<std::array<int, 3>, 3> rotation { { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } } };
    std::array<std::int64_t, 3> translation {};

    Placement then(const Placement& inner) const
    {
        Placement combined;
        for (int row = 0; row < 3; row++) {
            combined.translation[row] = translation[row];
            for (int column = 0; column < 3; column++) {
                combined.rotation[row][column] = 0;
                for (int k = 0; k < 3; k++) {
                    combined.rotation[row][column] += rotation[row][k] * inner.rotation[k][column];
                }
                combined.translation[row] += rotation[row][column] * inner.translation[column];
            }
        }
        return combined;
    }
};

struct Node {
    enum class Kind { transform, group, shape } kind = Kind::transform;
    Placement placement;
    // The transform's one child, the group's children, the shape's models.
    std::vector<std::int32_t> children;
    // Its chunk among VoxFile::chunks.
    std::size_t chunk = 0;
    AttributeList attributes;
    // A transform's: the layer, and every frame's attributes, the first giving the placement.
    std::int32_t reserved = -1;
    std::int32_t layer = -1;
    std::vector<AttributeList> frames;
};

// A transform of one frame over the child, in the layer.
inline Node voxTransform(std::int32_t child, std::int32_t layer, AttributeList frame, AttributeList attributes = {})
{
    Node node;
    node.children = { child };
    node.layer = layer;
    node.frames = { std::move(frame) };
    node.attributes = std::move(attributes);
    return node;
}

inline Node voxNode(Node::Kind kind, std::vector<std::int32_t> children)
{
    Node node;
    node.kind = kind;
    node.children = std::move(children);
    return node;
}

// The value of the key's last pair; null when none has it.
inline const std::string* attributeOf(const AttributeList& attributes, std::string_view key)
{
    const std::string* value = nullptr;
    for (const auto& [name, text] : attributes) {
        value = name == key ? &text : value;
    }
    return value;
}

struct VoxFile {
    std::vector<Model> models;
    // Colour index i is entry i; index 0 is empty.
    std::array<VoxmereScene::Color, 256> palette {};
    std::map<std::int32_t, Node> nodes;
    // MAIN's children in file order.
    std::vector<RawChunk> chunks;
    bool hasPalette = false;
    std::size_t paletteChunk = 0;
    // MAIN's own content and where its children begin and end.
    std::size_t mainContentBegin = 0;
    std::size_t childrenBegin = 0;
    std::size_t childrenEnd = 0;
    // What the scene leaves out: chunks of other kinds (by id, first seen first), transforms marked
    // hidden, and the frames of transforms after their first.
    std::vector<std::string> otherChunks;
    std::int64_t hiddenTransforms = 0;
    std::int64_t laterTransformFrames = 0;
    // What follows the MAIN chunk, which holds the whole of a file.
    std::size_t bytesAfterMain = 0;
};

} // namespace VoxmereFormats
