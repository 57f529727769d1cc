#include "EditorHarness.h"

#include <Voxmere/GroundGrid.h>
#include <Voxmere/ViewAids.h>

#include <VoxmereScene/Scene.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using VostrelCore::Utils::Shortcuts::toNotNull;

struct GridScene {
    std::vector<float> gridPosition()
    {
        auto position = DrovikUtils::getObjectPosition(grid.grid);
        return { position->x, position->y, position->z };
    }

    void place(int x, int y, int z) { cubes.place({ { x, y, z }, { 255, 0, 0 } }); }

    VoxmereTesting::EditorHarness harness;
    Voxmere::GroundGrid grid { toNotNull(harness.context) };
    VoxmereScene::Scene cubes;
    DrovikVector camera;
};

// Insists on an opaque grey, so the fade lies in brightness and not in alpha, and one channel is
// enough to return.
Uint8 greyAt(SDL_Surface* surface, int x, int y)
{
    Uint8 red, green, blue, alpha;
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    SDL_GetRGBA(row[x], surface->format, &red, &green, &blue, &alpha);
    EXPECT_EQ(red, green);
    EXPECT_EQ(green, blue);
    EXPECT_EQ(alpha, SDL_ALPHA_OPAQUE);
    return red;
}

TEST(GroundGrid, IsDrawnWithTheSceneAndFadesFromItsCentre)
{
    GridScene scene;

    EXPECT_THAT(scene.harness.renderer->calls, ElementsAre("added ground grid"));
    EXPECT_FALSE(DrovikUtils::isSkyboxObject(scene.grid.grid));
    EXPECT_FALSE(DrovikUtils::isOnScreenObject(scene.grid.grid));
    SDL_Surface* fade = DrovikUtils::getObjectSurfaceMaterial(scene.grid.grid)->material->surface;
    const int middle = fade->w / 2;
    const Uint8 centre = greyAt(fade, middle, middle);
    const Uint8 halfway = greyAt(fade, middle + fade->w / 4, middle);
    EXPECT_GT(centre, 100);
    EXPECT_LT(halfway, centre);
    EXPECT_GT(halfway, 0);
    EXPECT_EQ(greyAt(fade, fade->w - 1, middle), 0);
    EXPECT_EQ(greyAt(fade, 0, 0), 0);
}

TEST(GroundGrid, LiesOneCellBelowTheStartOrUnderTheLowestCube)
{
    GridScene scene;
    scene.grid.follow(scene.camera, scene.cubes);
    EXPECT_EQ(scene.gridPosition(), (std::vector<float> { 0, -1, 0 }));

    scene.place(2, 0, 0);
    scene.grid.follow(scene.camera, scene.cubes);
    EXPECT_EQ(scene.gridPosition()[1], -1);

    scene.place(4, -3, 1);
    scene.grid.follow(scene.camera, scene.cubes);
    EXPECT_EQ(scene.gridPosition()[1], -3);

    scene.cubes.remove({ 4, -3, 1 });
    scene.grid.follow(scene.camera, scene.cubes);
    EXPECT_EQ(scene.gridPosition()[1], -1);
}

// A removal and a placement between two frames leave the number of cubes as it was.
TEST(GroundGrid, FollowsTheLowestCubeWhenTheNumberOfCubesStaysTheSame)
{
    GridScene scene;
    scene.place(0, -3, 0);
    scene.grid.follow(scene.camera, scene.cubes);
    ASSERT_EQ(scene.gridPosition()[1], -3);

    const std::vector<std::vector<int>> swaps = { { -3, -5 }, { -5, 2 }, { 2, -4 } };
    for (const auto& swap : swaps) {
        scene.cubes.remove({ 0, swap[0], 0 });
        scene.place(0, swap[1], 0);
        scene.grid.follow(scene.camera, scene.cubes);
        EXPECT_EQ(scene.gridPosition()[1], std::min(swap[1], -1)) << "from " << swap[0] << " to " << swap[1];
    }
}

// Loading, the user's placement, its undo and its redo all move the grid of a running editor.
TEST(GroundGrid, FollowsTheCubesOfTheEditorsSceneAndItsChanges)
{
    VoxmereTesting::EditorHarness harness;
    harness.settings.serializedScene = std::make_shared<std::string>(
        R"({"cubes": [[0,-4,0,255,0,0],[1,-2,0,255,0,0],[2,-3,0,0,0,255],[0,-4,0,255,0,0]]})");
    auto gridY = [&harness] { return DrovikUtils::getObjectPosition(harness.editor->viewAids->groundGrid->grid)->y; };
    harness.step();
    // The last entry takes the cube at y = -4 out again.
    EXPECT_EQ(gridY(), -3);

    // The cursor stands in the camera's layer, six cells ahead.
    DrovikUtils::getObjectPosition(harness.editor->camera)->y = -7;
    harness.step({ .use = true });
    harness.step();
    ASSERT_TRUE(harness.renderer->drawnCubes().contains({ 6, -7, 0 }));
    EXPECT_EQ(gridY(), -7);

    harness.step({ .shortcuts = { "Ctrl+z" } });
    EXPECT_EQ(gridY(), -3);
    harness.step({ .shortcuts = { "Ctrl+y" } });
    EXPECT_EQ(gridY(), -7);
}

// Aimed down past every cube, the line meets the ground where the grid lies, on the floor of the lowest cube: a
// click there places in that layer, as it places on the grid's layer without cubes below it.
TEST(GroundGrid, AimingAtTheGroundPlacesOnTheGridsPlane)
{
    struct Case {
        const char* scene;
        VoxmereScene::Cell placed;
        std::size_t cubesAfter;
    };
    // The lowest cube stands far from the line of sight.
    const Case cases[] = {
        { R"({"cubes": []})", { 1, -1, 0 }, 1 },
        { R"({"cubes": [[40,-4,40,255,0,0]]})", { 6, -4, 0 }, 2 },
    };
    for (const auto& test : cases) {
        VoxmereTesting::EditorHarness harness;
        harness.settings.serializedScene = std::make_shared<std::string>(test.scene);
        harness.step();
        harness.step({ .shortcuts = { "Tab" } });
        harness.step({ .pointerYdiff = 30 });
        harness.step({ .use = true });
        harness.step();
        const auto& scene = harness.editor->sceneEditor->scene();
        EXPECT_NE(scene.cubeAt(test.placed), nullptr) << test.scene;
        EXPECT_EQ(scene.size(), test.cubesAfter) << test.scene;
    }
}

TEST(GroundGrid, StaysUnderTheCamerasCellAndIsAnnouncedOnlyWhenItMoves)
{
    GridScene scene;
    scene.camera.x = 2.5f;
    scene.camera.y = 7;
    scene.camera.z = -0.5f;
    scene.grid.follow(scene.camera, scene.cubes);
    scene.camera.x = 2.9f;
    scene.grid.follow(scene.camera, scene.cubes);

    EXPECT_EQ(scene.gridPosition(), (std::vector<float> { 2, -1, -1 }));
    EXPECT_THAT(scene.harness.renderer->calls, ElementsAre("added ground grid", "update ground grid"));
}

TEST(GroundGrid, TogglingTakesItOutOfTheSceneAndBringsItBack)
{
    GridScene scene;
    scene.grid.toggle();
    EXPECT_FALSE(scene.grid.shown);
    EXPECT_EQ(scene.harness.context->size(), 0);
    // Hidden, it follows without announcing itself.
    scene.camera.x = 5;
    scene.grid.follow(scene.camera, scene.cubes);
    scene.grid.toggle();

    EXPECT_TRUE(scene.grid.shown);
    EXPECT_EQ(scene.gridPosition()[0], 5);
    EXPECT_THAT(scene.harness.renderer->calls,
                ElementsAre("added ground grid", "removed ground grid", "added ground grid"));
}

TEST(GroundGrid, TheGKeyTogglesItInTheEditor)
{
    VoxmereTesting::EditorHarness harness;
    harness.step();
    harness.step({ .shortcuts = { "g" } });
    EXPECT_FALSE(harness.editor->viewAids->groundGrid->shown);
    harness.step({ .shortcuts = { "g" } });
    EXPECT_TRUE(harness.editor->viewAids->groundGrid->shown);
}

} // namespace
