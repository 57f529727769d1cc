#pragma once

#include <VoxmereEditing/Aim.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <array>
#include <memory>
#include <optional>

namespace Voxmere {

// Frames the face of the cube being aimed at, the face turned towards the free cell in front of it: bars just
// outside the face's edges, so that the user sees which cube the next removal, paint or pick acts on. A flat
// outline of a cell for each axis, made when first needed; at most one is in the scene.
class AimMark {
public:
    explicit AimMark(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext);

    // Once a frame: the target's cube and its free cell beside it along one axis. A target without a cube, or
    // none, takes the mark out of the scene.
    void show(const std::optional<VoxmereEditing::Aim::Target>& target);
    void hide();

    static constexpr int red = 255;
    static constexpr int green = 170;
    static constexpr int blue = 0;

    // The flat outline in the scene; null while hidden.
    std::shared_ptr<VostrelCore::Object> shown;

private:
    std::shared_ptr<VostrelCore::Object> outlineAcross(int axis);

    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::array<std::shared_ptr<VostrelCore::Object>, 3> outlines;
};

} // namespace Voxmere
