#include <Voxmere/ChunkMeshes.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>

namespace Voxmere {

namespace {

    // More changed chunks than this have their faces made on several threads, this many chunks at a time, so that
    // the faces waiting to be shown stay few.
    constexpr std::size_t chunksForThreads = 16;
    constexpr std::size_t chunksAtATime = 256;

    // work(index) for every index below count, on a few threads, the calling one among them.
    void inParallel(std::size_t count, const std::function<void(std::size_t)>& work)
    {
        std::atomic<std::size_t> next { 0 };
        const auto worker = [&] {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        };
#ifdef __EMSCRIPTEN__
        // A web page has no threads to spare.
        const std::size_t threads = 1;
#else
        const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
#endif
        std::vector<std::future<void>> helpers;
        for (std::size_t helper = 1; helper < std::min(threads, count); helper++) {
            helpers.push_back(std::async(std::launch::async, worker));
        }
        worker();
        for (auto& helper : helpers) {
            helper.get();
        }
    }

} // namespace

void ChunkMeshes::toggleCornerShading()
{
    shadesCorners = !shadesCorners;
    markEveryChunk();
}

void ChunkMeshes::markEveryChunk()
{
    for (auto& [model, chunks] : chunksByModel) {
        chunks->markEveryChunk();
        noteChanged(model);
    }
}

void ChunkMeshes::noteChanged(VoxmereScene::ModelId model)
{
    if (std::find(changedModels.begin(), changedModels.end(), model) == changedModels.end()) {
        changedModels.push_back(model);
    }
}

void ChunkMeshes::remakeAround(const VoxmereScene::Cell& lowest, const VoxmereScene::Cell& highest)
{
    for (auto& [model, chunks] : chunksByModel) {
        chunks->markAround(lowest, highest);
        noteChanged(model);
    }
}

void ChunkMeshes::sceneDidTake(const VoxmereScene::Scene&, const std::vector<VoxmereScene::SceneChange>& taken, Taking)
{
    for (const auto& change : taken) {
        follow(change);
    }
}

void ChunkMeshes::sceneDidTakeModels(const VoxmereScene::Scene&, const std::vector<VoxmereScene::ModelChange>& taken)
{
    // A model's cubes cover the faces of another's beside them only while it is shown: every chunk is made again,
    // as when the corners' shading changes.
    const bool shownChanged = std::any_of(taken.begin(), taken.end(), [](const VoxmereScene::ModelChange& change) {
        return change.before && change.after && change.before->shown != change.after->shown;
    });
    if (shownChanged) {
        markEveryChunk();
    }
}

void ChunkMeshes::sceneWasReplaced(const VoxmereScene::Scene& scene)
{
    for (auto& [model, chunks] : chunksByModel) {
        chunks->clear();
        noteChanged(model);
    }
    lastChunks = nullptr;
    scene.forEachCube([this](const VoxmereScene::Cube& cube, VoxmereScene::ModelId model) {
        follow({ cube.cell, std::nullopt, cube.color, model });
    });
}

void ChunkMeshes::follow(const VoxmereScene::SceneChange& change)
{
    // Changes in a row mostly fall in one model, whose chunks are then found without a lookup.
    if (!lastChunks || lastModel != change.model) {
        lastModel = change.model;
        lastChunks = &chunksOf(change.model);
        noteChanged(change.model);
    }
    lastChunks->apply(change);
}

VoxmereEditing::CubeChunks& ChunkMeshes::chunksOf(VoxmereScene::ModelId model)
{
    auto& chunks = chunksByModel[model];
    if (!chunks) {
        chunks = std::make_unique<VoxmereEditing::CubeChunks>();
    }
    return *chunks;
}

void ChunkMeshes::show(const VoxmereScene::Scene& scene, DrovikRenderer& renderer)
{
    std::vector<ModelChunk> changed;
    for (const VoxmereScene::ModelId model : changedModels) {
        for (const auto& chunk : chunksOf(model).takeChanged()) {
            changed.push_back({ model, chunk });
        }
    }
    changedModels.clear();
    lastChunks = nullptr;
    for (std::size_t first = 0; first < changed.size(); first += chunksAtATime) {
        std::vector<std::vector<VostrelEngine::CommonTraits::BoxFace>> faces(
            std::min(chunksAtATime, changed.size() - first));
        const auto make = [&](std::size_t index) { faces[index] = facesOf(changed[first + index], scene); };
        if (changed.size() > chunksForThreads) {
            inParallel(faces.size(), make);
        } else {
            for (std::size_t index = 0; index < faces.size(); index++) {
                make(index);
            }
        }
        for (std::size_t index = 0; index < faces.size(); index++) {
            const auto& chunk = changed[first + index];
            renderer.showBoxFaces({ chunk.chunk.x, chunk.chunk.y, chunk.chunk.z, chunk.model }, faces[index]);
        }
    }
}

std::vector<VostrelEngine::CommonTraits::BoxFace> ChunkMeshes::facesOf(const ModelChunk& chunk,
                                                                       const VoxmereScene::Scene& scene) const
{
    std::vector<VostrelEngine::CommonTraits::BoxFace> faces;
    if (const auto* model = scene.model(chunk.model); model && !model->shown) {
        return faces;
    }
    for (const auto& face : chunksByModel.at(chunk.model)->faces(chunk.chunk, scene, shadesCorners, hiddenCells)) {
        faces.push_back({ { face.cell.x, face.cell.y, face.cell.z },
                          static_cast<VostrelEngine::CommonTraits::BoxFace::Side>(face.side),
                          { face.color.red, face.color.green, face.color.blue },
                          face.occlusion });
    }
    return faces;
}

} // namespace Voxmere
