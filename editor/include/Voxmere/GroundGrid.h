#pragma once

#include <VoxmereScene/Scene.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>

namespace Voxmere {

// Thin lines along the cell borders on a horizontal plane round the camera, fading with the distance from it.
// The plane lies one cell below the camera's starting layer (y = -1), or lower, on the floor of the lowest
// cube. The grid is drawn with the scene's depth: a cube in front of a line hides it, and a line in front of
// something below the plane (a cursor under the ground) crosses it.
class GroundGrid {
public:
    explicit GroundGrid(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext);

    // Once a frame: keeps the grid under the camera's cell and on the floor of the lowest cube.
    void follow(const DrovikVector& cameraPosition, const VoxmereScene::Scene& scene);
    // Hides a shown grid and shows a hidden one.
    void toggle();
    // The plane's height for the cubes of the scene.
    static int planeHeight(const VoxmereScene::Scene& scene);

    // How far the lines reach from the grid's centre, in cells.
    static constexpr int reach = 32;
    // The highest the plane goes.
    static constexpr int highestPlane = -1;

    std::shared_ptr<VostrelCore::Object> grid;
    bool shown = true;

private:
    std::shared_ptr<DrovikObjectsContext> objectsContext;
};

} // namespace Voxmere
