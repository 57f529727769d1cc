#pragma once

#include <VoxmereScene/Scene.h>

#include <string>

namespace VoxmereFormats {

struct SliceWriting {
    // A PNG picture.
    std::string bytes;
    int layers = 0;
    // The size of one layer's picture in pixels: the scene's box along x and along z.
    int width = 0;
    int depth = 0;
};

// The scene's layers of cells along y as pictures, one under another in one tall PNG, the lowest layer at the
// top: a pixel a cell, in the cube's colour, or transparent where there is none. In a layer, x grows to the
// right and z toward the top, as goxel lays out its slices.
class SliceWriter {
public:
    // More pixels than this are refused: a quarter of a gibibyte of picture.
    static constexpr long long largestPicture = 1LL << 26;

    // Throws when the scene is empty or its slices take more than largestPicture pixels.
    static SliceWriting write(const VoxmereScene::Scene& scene);
};

} // namespace VoxmereFormats
