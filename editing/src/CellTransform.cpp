#include <VoxmereEditing/CellTransform.h>

#include <algorithm>

namespace VoxmereEditing {

using VoxmereScene::Cell;

namespace {

    std::array<std::int64_t, 3> coordinates(const Cell& cell) { return { cell.x, cell.y, cell.z }; }

    std::int64_t sizeAlong(const Box& box, std::size_t axis)
    {
        return coordinates(box.highest())[axis] - coordinates(box.lowest())[axis] + 1;
    }

    std::int64_t sumAlong(const Box& box, std::size_t axis)
    {
        return coordinates(box.lowest())[axis] + coordinates(box.highest())[axis];
    }

} // namespace

CellTransform::CellTransform() = default;

CellTransform CellTransform::translation(const Cell& by)
{
    CellTransform moved;
    moved.offset = coordinates(by);
    return moved;
}

CellTransform CellTransform::quarterTurn(const Box& box, Axis axis)
{
    // In the plane of the two other axes p and q: p' = a - q, q' = p - b, with a and b the sum and the difference
    // of the centre's coordinates, rounded as the turn's description says when they fall on half cells.
    const auto around = static_cast<std::size_t>(axis);
    const std::size_t p = (around + 1) % 3;
    const std::size_t q = (around + 2) % 3;
    const std::int64_t twiceSum = sumAlong(box, p) + sumAlong(box, q);
    const std::int64_t twiceDifference = sumAlong(box, p) - sumAlong(box, q);
    const std::int64_t up = sizeAlong(box, p) % 2 == 0 ? 1 : 0;
    CellTransform turn;
    turn.matrix[q] = static_cast<int>(p);
    turn.sign[q] = -1;
    turn.matrix[p] = static_cast<int>(q);
    turn.offset[p] = (twiceSum + up) >> 1;
    turn.offset[q] = -((twiceDifference + up) >> 1);
    return turn;
}

CellTransform CellTransform::flip(const Box& box, Axis axis)
{
    return mirrored(axis, sumAlong(box, static_cast<std::size_t>(axis)));
}

CellTransform CellTransform::reflection(const Mirror& mirror)
{
    return mirrored(mirror.axis() == MirrorAxis::x ? Axis::x : Axis::z, 2 * std::int64_t { mirror.plane() });
}

CellTransform CellTransform::mirrored(Axis axis, std::int64_t twiceThePlane)
{
    const auto along = static_cast<std::size_t>(axis);
    CellTransform mirror;
    mirror.sign[along] = -1;
    mirror.offset[along] = twiceThePlane;
    return mirror;
}

CellTransform CellTransform::then(const CellTransform& next) const
{
    CellTransform both;
    for (std::size_t axis = 0; axis < 3; axis++) {
        const auto between = static_cast<std::size_t>(matrix[axis]);
        both.matrix[axis] = next.matrix[between];
        both.sign[axis] = next.sign[between] * sign[axis];
        const auto to = static_cast<std::size_t>(next.matrix[axis]);
        both.offset[to] = next.sign[axis] * offset[axis] + next.offset[to];
    }
    return both;
}

Cell CellTransform::apply(const Cell& cell) const
{
    const auto from = coordinates(cell);
    std::array<std::int64_t, 3> image {};
    for (std::size_t axis = 0; axis < 3; axis++) {
        const auto to = static_cast<std::size_t>(matrix[axis]);
        image[to] = sign[axis] * from[axis] + offset[to];
    }
    const std::int64_t beyond = VoxmereScene::cellLimit + 1;
    const auto clamped = [&](std::int64_t value) { return static_cast<int>(std::clamp(value, -beyond, beyond)); };
    return { clamped(image[0]), clamped(image[1]), clamped(image[2]) };
}

Box CellTransform::apply(const Box& box) const { return { apply(box.lowest()), apply(box.highest()) }; }

} // namespace VoxmereEditing
