#pragma once

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Color.h>
#include <VoxmereScene/Model.h>

#include <optional>

namespace VoxmereScene {

// What one edit does to one cell: its colour before and after, none for a free cell. A placement has no
// colour before, a removal none after, a repaint both. The cell is the scene's; the model is the one whose cube
// it is, or takes it.
struct SceneChange {
    Cell cell;
    std::optional<Color> before;
    std::optional<Color> after;
    ModelId model = Model::first;

    friend bool operator==(const SceneChange&, const SceneChange&) = default;
};

} // namespace VoxmereScene
