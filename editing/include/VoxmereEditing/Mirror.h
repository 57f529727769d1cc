#pragma once

#include <VoxmereEditing/Box.h>

#include <VoxmereScene/Cube.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <vector>

namespace VoxmereEditing {

// Which coordinate the mirror turns round: x mirrors left and right across a plane of constant x.
enum class MirrorAxis { x, z };

// A mirror plane through the centre of a cell, so that every cell has a whole cell as its reflection and
// the cells on the plane reflect onto themselves; or on the cell's edge toward +x or +z, between it and the next
// cell, which then reflect onto each other, so that a figure an even number of cells wide mirrors.
class Mirror {
public:
    Mirror(MirrorAxis axis, const VoxmereScene::Cell& through, bool onEdge = false);

    MirrorAxis axis() const { return mirrorAxis; }
    // The x or z of the cells on the plane, or of the cell on its lower side when it lies on an edge.
    int plane() const { return planeCell; }
    bool onEdge() const { return betweenCells; }
    // Where the plane stands along its axis.
    double position() const { return planeCell + (betweenCells ? 1.0 : 0.5); }

    // A reflection beyond the cell limit comes out as a cell just beyond it, so that it is left out like
    // any other cell there.
    VoxmereScene::Cell reflect(const VoxmereScene::Cell& cell) const;
    Box reflect(const Box& box) const;
    std::vector<VoxmereScene::Cube> reflect(const std::vector<VoxmereScene::Cube>& cubes) const;

    // The step with the changes of the reflected step joined in, less those for cells the step changes
    // already (the step's own change wins), so that no cell changes twice.
    static std::vector<VoxmereScene::SceneChange> join(std::vector<VoxmereScene::SceneChange> step,
                                                       const std::vector<VoxmereScene::SceneChange>& reflected);

private:
    int reflect(int coordinate) const;

    MirrorAxis mirrorAxis;
    int planeCell;
    bool betweenCells;
};

} // namespace VoxmereEditing
