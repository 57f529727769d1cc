/*
 * Checks how cells, boxes and steps are reflected across a plane that runs through the centres of
 * a layer of cells. reflect() is pure geometry, while withReflection() also reads the scene to
 * decide which mirrored changes can be made and what colour they start from. join() puts two ready
 * steps together without changing a cell twice. The expected steps are compared in order, with the
 * original changes first and the mirrored ones after them.
 */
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
    // The plain sum would give 3 * limit; the result is held at limit + 1, which is still
    // recognisably outside. The next case reaches limit + 1 by the sum itself.
    EXPECT_EQ(mirror.reflect(Cell { -limit, 0, 0 }), (Cell { limit + 1, 0, 0 }));
    EXPECT_EQ(mirror.reflect(Cell { limit - 1, 0, 0 }), (Cell { limit + 1, 0, 0 }));
    const std::vector<SceneChange> step { { { limit - 1, 0, 0 }, std::nullopt, color(1) },
                                          { { -limit, 0, 0 }, std::nullopt, color(1) } };
    // Both reflections fall outside the limit, so nothing is added even though the scene is empty.
    EXPECT_EQ(mirror.withReflection(Scene {}, step), step);
}

TEST(Mirror, EachSingleChangeIsDoneAgainInTheReflectedCellAsFarAsThatCellAllows)
{
    // With the plane at x = 0, the cell facing (x, y, z) is (-x, y, z).
    const Mirror mirror(MirrorAxis::x, { 0, 0, 0 });
    const struct {
        const char* name;
        std::vector<SceneChange> step;
        // The changes expected after the step's own; empty where the facing cell allows none.
        std::vector<SceneChange> reflected;
    } cases[] = {
        { "placement in a free cell",
          { { { 2, 0, 0 }, std::nullopt, color(1) } },
          { { { -2, 0, 0 }, std::nullopt, color(1) } } },
        { "placement facing a cube", { { { 3, 0, 0 }, std::nullopt, color(1) } }, {} },
        { "removal facing a cube",
          { { { 2, 0, 5 }, color(1), std::nullopt } },
          { { { -2, 0, 5 }, color(7), std::nullopt } } },
        { "removal facing a free cell", { { { 2, 0, 6 }, color(1), std::nullopt } }, {} },
        { "repaint facing a cube", { { { 2, 0, 5 }, color(1), color(2) } }, { { { -2, 0, 5 }, color(7), color(2) } } },
        { "repaint facing a cube of that colour", { { { 2, 0, 5 }, color(1), color(7) } }, {} },
        { "repaint facing a free cell", { { { 2, 0, 6 }, color(1), color(2) } }, {} },
        { "repaint with its colour before unsaid",
          { { { 2, 0, 5 }, std::nullopt, color(2) } },
          { { { -2, 0, 5 }, color(7), color(2) } } },
        { "a cell on the plane", { { { 0, 0, 0 }, std::nullopt, color(1) } }, {} },
        { "a step that changes both cells already",
          { { { 2, 0, 0 }, std::nullopt, color(1) }, { { -2, 0, 0 }, std::nullopt, color(2) } },
          {} },
    };
    // The cube at x = -3 blocks a mirrored placement, the pair at z = 5 face each other in
    // different colours, and the cube at z = 6 faces a free cell. A mirrored removal or repaint
    // must therefore start from color(7), the facing cube's own colour, and not from the one in
    // the step.
    const Scene scene = sceneOf({ { { -3, 0, 0 }, color(7) },
                                  { { -2, 0, 5 }, color(7) },
                                  { { 2, 0, 5 }, color(1) },
                                  { { 2, 0, 6 }, color(1) } });
    for (const auto& [name, step, reflected] : cases) {
        SCOPED_TRACE(name);
        auto expected = step;
        expected.insert(expected.end(), reflected.begin(), reflected.end());
        EXPECT_EQ(mirror.withReflection(scene, step), expected);
    }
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
