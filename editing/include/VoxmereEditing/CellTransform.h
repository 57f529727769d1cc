#pragma once

#include <VoxmereEditing/Axis.h>

#include <VoxmereEditing/Box.h>
#include <VoxmereEditing/Mirror.h>

#include <VoxmereScene/Cell.h>

#include <array>
#include <cstdint>

namespace VoxmereEditing {

// A map of cells onto cells that keeps them whole: a quarter turn or a reflection about the axes, then a shift.
// Moving, turning, flipping and the mirror are each one of these, so that they compose and undo alike.
class CellTransform {
public:
    using Axis = VoxmereEditing::Axis;

    // Every cell stays.
    CellTransform();
    static CellTransform translation(const VoxmereScene::Cell& by);
    // A quarter turn about the axis through the box's centre, right-handed (about y: x toward -z), that takes the
    // box onto a box of whole cells. Where the box's sides across the axis differ in evenness there is no such
    // turn about the exact centre: the turned box is shifted by half a cell along both, toward the low end of the
    // first axis across (y about x, z about y, x about z) and the high end of the second when the first side is
    // the odd one, the other way round when it is the even one. A box after such a turn is of the other kind, so
    // two turns shift back: two turns are a half turn about the exact centre, and four bring every cell back.
    static CellTransform quarterTurn(const Box& box, Axis axis);
    // The box mirrored onto itself across its centre plane across the axis.
    static CellTransform flip(const Box& box, Axis axis);
    // The mirror's own reflection.
    static CellTransform reflection(const Mirror& mirror);

    // This one, then the other.
    CellTransform then(const CellTransform& next) const;
    // A cell beyond the cell limit comes out as a cell just beyond it, so that it is left out like any other there.
    VoxmereScene::Cell apply(const VoxmereScene::Cell& cell) const;
    Box apply(const Box& box) const;

    friend bool operator==(const CellTransform&, const CellTransform&) = default;

private:
    // Coordinate a - twiceThePlane along the axis.
    static CellTransform mirrored(Axis axis, std::int64_t twiceThePlane);

    // The cell's coordinate along axis a becomes coordinate matrix[a] of the image, times sign[a], plus the
    // offset of that coordinate.
    std::array<int, 3> matrix { 0, 1, 2 };
    std::array<int, 3> sign { 1, 1, 1 };
    std::array<std::int64_t, 3> offset {};
};

} // namespace VoxmereEditing
