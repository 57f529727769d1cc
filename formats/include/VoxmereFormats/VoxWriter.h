#pragma once

#include <VoxmereFormats/SceneReading.h>

#include <VoxmereScene/Scene.h>

#include <span>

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
//
// Given what a reading of a .vox file kept (VoxReader::keptFile among its other parts), it writes that file back
// instead, with only the scene's models changed: see VoxFileRewriter. Throws std::runtime_error when the scene
// does not fit such a file.
class VoxWriter {
public:
    static VoxWriting write(const VoxmereScene::Scene& scene, std::span<const OtherPart> kept = {});
};

} // namespace VoxmereFormats
