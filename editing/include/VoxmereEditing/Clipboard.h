#pragma once

#include <VoxmereEditing/Box.h>

#include <VoxmereScene/Cube.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <vector>

namespace VoxmereEditing {

// A copy of the cubes of a box that are one model's, their cells counted from the box's lowest corner, to put
// down elsewhere.
class Clipboard {
public:
    Clipboard(const VoxmereScene::Scene& scene, const Box& box, VoxmereScene::ModelId model);

    // In the order they were found; cells relative to the lowest corner.
    const std::vector<VoxmereScene::Cube>& cubes() const { return copied; }
    // The copy with the box's lowest corner at `corner`, less any cube that would lie beyond the cell limit.
    std::vector<VoxmereScene::Cube> placedAt(const VoxmereScene::Cell& corner) const;
    // The copy's cubes take their cells, repainting a cube that is there already; the cells the copy leaves
    // empty stay as they are.
    std::vector<VoxmereScene::SceneChange> paste(const VoxmereScene::Scene& scene,
                                                 const VoxmereScene::Cell& corner) const;

private:
    std::vector<VoxmereScene::Cube> copied;
};

} // namespace VoxmereEditing
