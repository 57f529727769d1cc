#pragma once

#include <VoxmereFormats/VoxWriter.h>

#include <VoxmereScene/Scene.h>

#include <string_view>

namespace VoxmereFormats {

// A .vox file that VoxReader read whole, written back with the scene's models in place of the objects read:
// every chunk that holds no object of the scene (layers, materials, groups, render settings, notes, chunks of
// other kinds, other frames, bytes after MAIN) as it was, a model whose cubes did not change as it was, a
// changed one with its voxels' colour indexes kept where the cube kept its colour, grown where it must and moved
// by its transform's frames so that its other cells stay; the scene's new models as objects in the root group.
class VoxFileRewriter {
public:
    // Throws std::runtime_error when the scene does not fit the file: a model wider than 256 cells, a cube below
    // cell 0 of a file without a scene graph, a new model in a file without a root group.
    static VoxWriting rewrite(const VoxmereScene::Scene& scene, std::string_view original);
};

} // namespace VoxmereFormats
