#pragma once

#include <VoxmereScene/Color.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace VoxmereFormats {

// What the chunks of a .vox file hold: models, palette and scene graph, as the file has them.
struct Model {
    std::array<int, 3> size {};
    // x, y, z, colour index
    std::vector<std::array<std::uint8_t, 4>> voxels;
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
    enum class Kind { transform, group, shape } kind;
    Placement placement;
    // The transform's one child, the group's children, the shape's models.
    std::vector<std::int32_t> children;
};

struct VoxFile {
    std::vector<Model> models;
    // Colour index i is entry i; index 0 is empty.
    std::array<VoxmereScene::Color, 256> palette {};
    std::map<std::int32_t, Node> nodes;
    // What the scene leaves out: chunks of other kinds (by id, first seen first), transforms marked
    // hidden, and the frames of transforms after their first.
    std::vector<std::string> otherChunks;
    std::int64_t hiddenTransforms = 0;
    std::int64_t laterTransformFrames = 0;
    // What follows the MAIN chunk, which holds the whole of a file.
    std::size_t bytesAfterMain = 0;
};

} // namespace VoxmereFormats
