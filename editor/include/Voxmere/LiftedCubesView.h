#pragma once

#include <Voxmere/ChunkMeshes.h>

#include <VoxmereEditing/LiftedCubes.h>

#include <VoxmereScene/Cell.h>

#include <VostrelCommonTraits/BoxFace.h>
#include <VostrelEngineGameToolkit/DrovikRenderer.h>

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Voxmere {

// Lifted cubes drawn where they would land, as one group of faces of their own, while the cells they left and the
// cells they would land on are drawn free. Only the chunks round those cells are made again, when the lift or its
// landing changes; nothing is done while nothing is lifted.
class LiftedCubesView {
public:
    // No model has a negative number, so no chunk's group is this one.
    static constexpr VostrelEngine::CommonTraits::BoxFaceGroup group { 0, 0, 0, -1 };

    // Once a frame, before the chunks are shown.
    void show(const std::optional<VoxmereEditing::LiftedCubes>& lifted, const VoxmereScene::Cell& cursor,
              ChunkMeshes& chunks, DrovikRenderer& renderer);

private:
    struct Shown {
        VoxmereEditing::LiftedCubes lifted;
        std::shared_ptr<const std::unordered_set<VoxmereScene::Cell, VoxmereScene::CellHash>> cells;
        // Of the cubes as they stand, their cells counted from the lowest corner.
        std::vector<VostrelEngine::CommonTraits::BoxFace> faces;
        VoxmereScene::Cell highest;
        VoxmereScene::Cell landing;
    };

    static Shown lift(const VoxmereEditing::LiftedCubes& lifted, const VoxmereScene::Cell& cursor);
    // Remakes the chunks round where the cubes land, and where they stand when asked.
    static void remake(const Shown& shown, bool whereTheyStand, ChunkMeshes& chunks);

    std::optional<Shown> shown;
};

} // namespace Voxmere
