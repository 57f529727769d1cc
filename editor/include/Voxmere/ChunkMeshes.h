#pragma once

#include <VoxmereEditing/CubeChunks.h>

#include <VoxmereScene/Model.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>
#include <VoxmereScene/SceneFollower.h>

#include <VostrelEngineGameToolkit/DrovikRenderer.h>

#include <map>
#include <memory>
#include <vector>

namespace Voxmere {

// The placed cubes drawn from one mesh of uncovered faces a chunk of cells of a model: a change marks its chunk
// and the neighbours it touches, and each frame the meshes of the chunks marked since the last are made once and
// handed to the renderer, on several threads when many are, as when a scene is opened. A frame without a change
// costs nothing, however many models and chunks there are.
class ChunkMeshes : public VoxmereScene::SceneFollower {
public:
    // Whether the meshes made from now on carry their corners' shading.
    void shadeCorners(bool on) { shadesCorners = on; }
    // Every chunk is made again, its corners shaded if they were not and plain if they were.
    void toggleCornerShading();
    void sceneDidTake(const VoxmereScene::Scene& scene, const std::vector<VoxmereScene::SceneChange>& taken,
                      Taking taking) override;
    // Every chunk drawn goes, and the new scene's cubes are marked.
    void sceneWasReplaced(const VoxmereScene::Scene& scene) override;
    // A model hidden or shown has each of its chunks made again, empty while it is hidden, and so do the others,
    // whose faces beside it it covers only while it is shown.
    void sceneDidTakeModels(const VoxmereScene::Scene& scene,
                            const std::vector<VoxmereScene::ModelChange>& taken) override;
    // From now on the cells are drawn as free (none: every cell as the scene holds it); the chunks it changes are
    // the caller's to mark.
    void hide(VoxmereEditing::CubeChunks::Hidden hidden) { hiddenCells = std::move(hidden); }
    // Every model's chunks holding cubes within the cells from lowest to highest or next to them are made again.
    void remakeAround(const VoxmereScene::Cell& lowest, const VoxmereScene::Cell& highest);
    // The renderer shows every chunk marked since the last call as the scene holds it now.
    void show(const VoxmereScene::Scene& scene, DrovikRenderer& renderer);

private:
    struct ModelChunk {
        VoxmereScene::ModelId model;
        VoxmereEditing::CubeChunks::Chunk chunk;
    };

    VoxmereEditing::CubeChunks& chunksOf(VoxmereScene::ModelId model);
    void markEveryChunk();
    void follow(const VoxmereScene::SceneChange& change);
    // The model has chunks marked since the last frame.
    void noteChanged(VoxmereScene::ModelId model);
    // Reads the scene and the chunks only, so that several chunks can be made at once.
    std::vector<VostrelEngine::CommonTraits::BoxFace> facesOf(const ModelChunk& chunk,
                                                              const VoxmereScene::Scene& scene) const;

    // Each model's chunks, kept where they are while others come and go.
    std::map<VoxmereScene::ModelId, std::unique_ptr<VoxmereEditing::CubeChunks>> chunksByModel;
    // The models with chunks marked since the last frame, each once.
    std::vector<VoxmereScene::ModelId> changedModels;
    // The chunks of the model that the last change fell in, while it is among the changed models.
    VoxmereScene::ModelId lastModel = VoxmereScene::Model::first;
    VoxmereEditing::CubeChunks* lastChunks = nullptr;
    bool shadesCorners = false;
    VoxmereEditing::CubeChunks::Hidden hiddenCells;
};

} // namespace Voxmere
