#include <VoxmereEditing/Clipboard.h>

#include "StepTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VoxmereEditing::Box;
using VoxmereEditing::Clipboard;
using VoxmereEditingTesting::applyStep;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::sceneOf;
using VoxmereEditingTesting::sortedCubes;
using VoxmereScene::Cube;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

TEST(Clipboard, CopiesTheCubesOfTheBoxFromItsLowestCorner)
{
    const Scene scene = sceneOf({ { { 5, 1, 7 }, color(1) }, { { 6, 2, 9 }, color(2) }, { { 9, 1, 7 }, color(3) } });
    const Clipboard clipboard(scene, Box({ 6, 3, 9 }, { 4, 1, 7 }), VoxmereScene::Model::first);
    EXPECT_THAT(clipboard.cubes(),
                testing::UnorderedElementsAre(Cube { { 1, 0, 0 }, color(1) }, Cube { { 2, 1, 2 }, color(2) }));
}

TEST(Clipboard, PastedCubesTakeTheirCellsAndTheCopysEmptyCellsStayAsTheyAre)
{
    Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) }, { { 1, 0, 0 }, color(2) } });
    const Clipboard clipboard(scene, Box({ 0, 0, 0 }, { 2, 0, 0 }), VoxmereScene::Model::first);
    scene.place({ { 11, 0, 0 }, color(5) });
    scene.place({ { 12, 0, 0 }, color(6) });
    scene.place({ { 10, 0, 0 }, color(1) });

    const auto step = clipboard.paste(scene, { 10, 0, 0 });
    EXPECT_THAT(step, testing::ElementsAre(SceneChange { { 11, 0, 0 }, color(5), color(2) }));
    applyStep(scene, step);
    EXPECT_EQ(scene.cubeAt({ 12, 0, 0 })->color, color(6)) << "the copy's empty cell";

    applyStep(scene, clipboard.paste(scene, { 0, 5, 0 }));
    EXPECT_TRUE(clipboard.paste(scene, { 0, 5, 0 }).empty()) << "pasting again in the same place";
    EXPECT_THAT(sortedCubes(scene),
                testing::ElementsAre(Cube { { 0, 0, 0 }, color(1) }, Cube { { 0, 5, 0 }, color(1) },
                                     Cube { { 1, 0, 0 }, color(2) }, Cube { { 1, 5, 0 }, color(2) },
                                     Cube { { 10, 0, 0 }, color(1) }, Cube { { 11, 0, 0 }, color(2) },
                                     Cube { { 12, 0, 0 }, color(6) }));
}

TEST(Clipboard, CubesThatWouldLieBeyondTheCellLimitAreLeftOut)
{
    const Scene scene = sceneOf({ { { 0, 0, 0 }, color(1) }, { { 2, 0, 0 }, color(2) } });
    const Clipboard clipboard(scene, Box({ 0, 0, 0 }, { 2, 0, 0 }), VoxmereScene::Model::first);
    const int limit = static_cast<int>(VoxmereScene::cellLimit);
    EXPECT_THAT(clipboard.paste(Scene {}, { limit - 1, 0, 0 }),
                testing::ElementsAre(SceneChange { { limit - 1, 0, 0 }, std::nullopt, color(1) }));
    EXPECT_TRUE(clipboard.paste(Scene {}, { 2147483647, 0, 0 }).empty());
}

} // namespace
