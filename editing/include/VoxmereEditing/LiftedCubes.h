#pragma once

#include <VoxmereEditing/CellTransform.h>

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Cube.h>
#include <VoxmereScene/Model.h>

#include <string>
#include <vector>

namespace VoxmereEditing {

// Cubes of one model lifted to be put down elsewhere: until then they stay in the scene, where they were, and
// follow the cursor with the lowest corner of their box at the cursor's cell.
class LiftedCubes {
public:
    // The cubes where they stand; the corner is the lowest of their box.
    LiftedCubes(VoxmereScene::ModelId model, const VoxmereScene::Cell& lowest, std::vector<VoxmereScene::Cube> cubes);

    VoxmereScene::ModelId model() const { return liftedModel; }
    const VoxmereScene::Cell& lowest() const { return lowestCorner; }
    // Where they stand, as lifted.
    const std::vector<VoxmereScene::Cube>& cubes() const { return liftedCubes; }
    // From where they stand to where they land with the cursor at the cell.
    CellTransform landingAt(const VoxmereScene::Cell& cursor) const;
    // For the status line.
    std::string statusText() const;

    friend bool operator==(const LiftedCubes&, const LiftedCubes&) = default;

private:
    VoxmereScene::ModelId liftedModel;
    VoxmereScene::Cell lowestCorner;
    std::vector<VoxmereScene::Cube> liftedCubes;
};

} // namespace VoxmereEditing
