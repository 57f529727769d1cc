#pragma once

#include <VoxmereScene/Scene.h>

#include <string>
#include <vector>

namespace VoxmereFormats {

struct VoxWriting {
    std::string bytes;
    // Set when the scene had more colours than a palette holds: how many cubes changed colour.
    std::vector<std::string> notes;
};

// A MagicaVoxel .vox file, version 200, z up: one model for every 256 by 256 by 256 block of cells that
// holds cubes, each placed by a translation in the scene graph, so that reading it gives the same cells.
// The palette holds 255 colours: with more, the 255 most used stay and every other cube takes the palette
// colour nearest to its own.
class VoxWriter {
public:
    static VoxWriting write(const VoxmereScene::Scene& scene);
};

} // namespace VoxmereFormats
