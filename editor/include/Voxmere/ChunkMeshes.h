#pragma once

#include <VoxmereEditing/CubeChunks.h>

#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <VostrelEngineGameToolkit/DrovikRenderer.h>

namespace Voxmere {

// The placed cubes drawn from one mesh of uncovered faces a chunk of cells instead of an object a cube: a change
// marks its chunk and the neighbours it touches, and each frame the meshes of the chunks marked since the last
// are made once and handed to the renderer, on several threads when many are, as when a scene is opened.
class ChunkMeshes {
public:
    // Whether the meshes made from now on carry their corners' shading.
    void shadeCorners(bool on) { shadesCorners = on; }
    // Every chunk is made again, its corners shaded if they were not and plain if they were.
    void toggleCornerShading();
    // Follows a change that the scene has taken.
    void apply(const VoxmereScene::SceneChange& change) { chunks.apply(change); }
    // The renderer shows every chunk marked since the last call as the scene holds it now.
    void show(const VoxmereScene::Scene& scene, DrovikRenderer& renderer);

private:
    // Reads the scene and the chunks only, so that several chunks can be made at once.
    std::vector<VostrelEngine::CommonTraits::BoxFace> facesOf(const VoxmereEditing::CubeChunks::Chunk& chunk,
                                                              const VoxmereScene::Scene& scene) const;

    VoxmereEditing::CubeChunks chunks;
    bool shadesCorners = false;
};

} // namespace Voxmere
