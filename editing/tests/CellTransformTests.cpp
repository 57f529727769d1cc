#include <VoxmereEditing/CellTransform.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace {

using VoxmereEditing::Box;
using VoxmereEditing::CellTransform;
using VoxmereScene::Cell;
using Axis = VoxmereEditing::CellTransform::Axis;

std::set<Cell> cellsOf(const Box& box)
{
    std::set<Cell> cells;
    box.forEachCell([&](const Cell& cell) { cells.insert(cell); });
    return cells;
}

std::set<Cell> imagesOf(const std::set<Cell>& cells, const CellTransform& transform)
{
    std::set<Cell> images;
    for (const Cell& cell : cells) {
        images.insert(transform.apply(cell));
    }
    return images;
}

// Boxes of every mix of odd and even sides, some across zero.
const Box boxes[] = {
    Box({ 0, 0, 0 }, { 0, 0, 0 }),     Box({ 0, 0, 0 }, { 2, 0, 0 }),    Box({ 1, 2, 3 }, { 2, 2, 5 }),
    Box({ -3, 0, 4 }, { 1, 3, 5 }),    Box({ 5, -2, -7 }, { 8, 0, -7 }), Box({ -1, -1, -1 }, { 2, 1, 0 }),
    Box({ 10, 0, 10 }, { 13, 0, 15 }),
};

TEST(CellTransform, AQuarterTurnTakesTheBoxOntoWholeCellsOfTheTurnedBox)
{
    for (const Box& box : boxes) {
        for (const Axis axis : { Axis::x, Axis::y, Axis::z }) {
            const auto turn = CellTransform::quarterTurn(box, axis);
            EXPECT_EQ(imagesOf(cellsOf(box), turn), cellsOf(turn.apply(box)))
                << box.lowest().x << "," << box.lowest().z << " axis " << static_cast<int>(axis);
        }
    }
}

// Each turn about the centre of the box the last one left: four give every cell back, two are a half turn about
// the box's exact centre.
TEST(CellTransform, TurnsInARowComposeToAHalfTurnAndBackToEveryCell)
{
    for (const Box& box : boxes) {
        for (const Axis axis : { Axis::x, Axis::y, Axis::z }) {
            CellTransform turns;
            Box turned = box;
            for (int count = 1; count <= 4; count++) {
                const auto turn = CellTransform::quarterTurn(turned, axis);
                turns = turns.then(turn);
                turned = turn.apply(turned);
                if (count == 2) {
                    const auto across = static_cast<int>(axis);
                    const auto half = CellTransform::flip(box, static_cast<Axis>((across + 1) % 3))
                                          .then(CellTransform::flip(box, static_cast<Axis>((across + 2) % 3)));
                    EXPECT_EQ(imagesOf(cellsOf(box), turns), imagesOf(cellsOf(box), half));
                    for (const Cell& cell : cellsOf(box)) {
                        EXPECT_EQ(turns.apply(cell), half.apply(cell));
                    }
                }
            }
            for (const Cell& cell : cellsOf(box)) {
                EXPECT_EQ(turns.apply(cell), cell);
            }
            EXPECT_EQ(turned, box);
        }
    }
}

TEST(CellTransform, EachMapGoesTheWayItsNameSays)
{
    const Box row({ 0, 0, 0 }, { 2, 0, 0 });
    const struct {
        CellTransform transform;
        Cell from;
        Cell to;
    } cases[] = {
        // About the upright axis x turns toward -z, about x y toward z, about z x toward y.
        { CellTransform::quarterTurn(row, Axis::y), { 2, 0, 0 }, { 1, 0, -1 } },
        { CellTransform::quarterTurn(Box({ 0, 0, 0 }, { 0, 2, 0 }), Axis::x), { 0, 2, 0 }, { 0, 1, 1 } },
        { CellTransform::quarterTurn(row, Axis::z), { 2, 0, 0 }, { 1, 1, 0 } },
        { CellTransform::flip(row, Axis::x), { 0, 0, 0 }, { 2, 0, 0 } },
        { CellTransform::flip(Box({ 0, 1, 0 }, { 0, 4, 0 }), Axis::y), { 0, 2, 7 }, { 0, 3, 7 } },
        { CellTransform::translation({ 5, -1, 2 }), { 1, 1, 1 }, { 6, 0, 3 } },
        { CellTransform::translation({ 5, 0, 0 }).then(CellTransform::flip(row, Axis::x)), { 1, 0, 0 }, { -4, 0, 0 } },
        { CellTransform::flip(row, Axis::x).then(CellTransform::translation({ 5, 0, 0 })), { 1, 0, 0 }, { 6, 0, 0 } },
        { CellTransform::quarterTurn(row, Axis::y).then(CellTransform::translation({ 0, 0, 3 })),
          { 2, 0, 0 },
          { 1, 0, 2 } },
        // A cell taken beyond the limit stops just past it.
        { CellTransform::translation({ 1 << 30, 0, 0 }).then(CellTransform::translation({ 1 << 30, 0, 0 })),
          { 1 << 30, 0, 0 },
          { static_cast<int>(VoxmereScene::cellLimit) + 1, 0, 0 } },
    };
    for (const auto& [transform, from, to] : cases) {
        EXPECT_EQ(transform.apply(from), to) << from.x << "," << from.y << "," << from.z;
    }
}

TEST(CellTransform, TheMirrorsReflectionIsTheMirrors)
{
    for (const auto axis : { VoxmereEditing::MirrorAxis::x, VoxmereEditing::MirrorAxis::z }) {
        const VoxmereEditing::Mirror mirror(axis, { 3, 1, -2 });
        for (const Cell cell : { Cell { 0, 0, 0 }, Cell { 3, 1, -2 }, Cell { -7, 4, 9 } }) {
            EXPECT_EQ(CellTransform::reflection(mirror).apply(cell), mirror.reflect(cell));
        }
    }
}

} // namespace
