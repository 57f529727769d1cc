#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/Mirror.h>

#include "StepTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VoxmereEditing::Box;
using VoxmereEditing::Mirror;
using VoxmereEditing::MirrorAxis;
using VoxmereEditingTesting::changedCells;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::sceneOf;
using VoxmereScene::Cell;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

TEST(Mirror, ReflectsAcrossThePlaneThroughTheCellsCentre)
{
    // Only the coordinate along the mirror's axis sets the plane, here x = 4; the 9s have no
    // effect.
    const Mirror acrossX(MirrorAxis::x, { 4, 9, 9 });
    EXPECT_EQ(acrossX.plane(), 4);
    // A coordinate c goes to 2 * plane - c, so x = 6 across 4 gives 2, and a cell on the plane
    // stays where it is.
    EXPECT_EQ(acrossX.reflect(Cell { 6, 1, 2 }), (Cell { 2, 1, 2 }));
    EXPECT_EQ(acrossX.reflect(Cell { 4, 1, 2 }), (Cell { 4, 1, 2 }));
    // The ends change places: x = 5 goes to 3 and 7 goes to 1, so the reflected box runs from 1 to
    // 3.
    EXPECT_EQ(acrossX.reflect(Box({ 5, 0, 0 }, { 7, 1, 1 })), Box({ 1, 0, 0 }, { 3, 1, 1 }));

    const Mirror acrossZ(MirrorAxis::z, { 9, 9, -1 });
    EXPECT_EQ(acrossZ.plane(), -1);
    EXPECT_EQ(acrossZ.reflect(Cell { 6, 1, 2 }), (Cell { 6, 1, -4 }));
}

TEST(Mirror, AReflectionBeyondTheLimitStaysJustBeyondIt)
{
    const int limit = static_cast<int>(VoxmereScene::cellLimit);
    const Mirror mirror(MirrorAxis::x, { limit, 0, 0 });
    EXPECT_EQ(mirror.reflect(Cell { -limit, 0, 0 }), (Cell { limit + 1, 0, 0 }));
    EXPECT_EQ(mirror.reflect(Cell { limit - 1, 0, 0 }), (Cell { limit + 1, 0, 0 }));
}

TEST(Mirror, AJoinedStepChangesNoCellTwiceAndKeepsItsOwnChanges)
{
    const Scene scene = sceneOf({ { { 1, 0, 0 }, color(7) } });
    const Mirror mirror(MirrorAxis::z, { 0, 0, 1 });
    // The box runs across the plane, so that its reflection overlaps it.
    const Box box({ 0, 0, 0 }, { 1, 0, 3 });
    // Across z = 1 the box's z range 0..3 becomes -1..2, so both fills want the cells at z 0..2.
    // The first argument wins there.
    const auto step = Mirror::join(VoxmereEditing::fillBox(scene, box, color(1)),
                                   VoxmereEditing::fillBox(scene, mirror.reflect(box), color(2)));
    const auto cells = changedCells(step);
    // changedCells() sorts, so a cell changed twice would show up as two equal neighbours.
    EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end());
    // Cells z -1..3 of x 0 and 1, less the cube there.
    EXPECT_EQ(cells.size(), 9u);
    for (const auto& change : step) {
        // Only the two cells at z = -1 lie outside the box and take the second fill's colour.
        EXPECT_EQ(change.after, box.contains(change.cell) ? color(1) : color(2));
    }
}

} // namespace
