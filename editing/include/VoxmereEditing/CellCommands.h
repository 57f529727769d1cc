#pragma once

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Color.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <optional>
#include <vector>

namespace VoxmereEditing {

// What removing, painting and picking do to the cube of one cell, the one aimed at or under the cursor.
class CellCommands {
public:
    // Takes the cube away; nothing for a free cell.
    static std::vector<VoxmereScene::SceneChange> remove(const VoxmereScene::Scene& scene,
                                                         const VoxmereScene::Cell& cell);
    // Gives the cube the colour where it stands; nothing for a free cell or a cube of that colour.
    static std::vector<VoxmereScene::SceneChange>
    paint(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cell, const VoxmereScene::Color& color);
    // The cube's colour; none for a free cell.
    static std::optional<VoxmereScene::Color> pick(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cell);
};

} // namespace VoxmereEditing
