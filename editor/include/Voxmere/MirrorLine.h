#pragma once

#include <VoxmereEditing/Mirror.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <optional>

namespace Voxmere {

// Where the mirror plane meets the ground: an orange strip through the middle of the plane's cells, reaching
// along the plane on both sides of the camera. Drawn before the scene, like the ground grid, so that it never
// hides a cube.
class MirrorLine {
public:
    explicit MirrorLine(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext);

    // Once a frame: none takes the strip out of the scene; the ground is the height of the grid's plane.
    void show(const std::optional<VoxmereEditing::Mirror>& mirror, const DrovikVector& cameraPosition, float ground);

    // How far the strip reaches from the camera, in cells.
    static constexpr int reach = 64;

    // One strip along z for a mirror across x, one along x for a mirror across z; null until first shown.
    std::shared_ptr<VostrelCore::Object> alongZ;
    std::shared_ptr<VostrelCore::Object> alongX;
    // The strip in the scene, if any.
    std::shared_ptr<VostrelCore::Object> shown;

private:
    std::shared_ptr<DrovikObjectsContext> objectsContext;
};

} // namespace Voxmere
