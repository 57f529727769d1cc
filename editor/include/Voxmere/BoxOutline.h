#pragma once

#include <VoxmereEditing/Box.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <array>
#include <memory>
#include <optional>

namespace Voxmere {

// The marked box drawn as a wire box: light bars along its twelve edges, a little clear of its cells. The
// outline is made again only when the box's size changes; it joins the scene the first time a box is shown.
class BoxOutline {
public:
    explicit BoxOutline(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext);

    // None takes the outline out of the scene.
    void show(const std::optional<VoxmereEditing::Box>& box);

    // Null until a box is first shown.
    std::shared_ptr<VostrelCore::Object> outline;
    bool inScene = false;

private:
    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::array<float, 3> outlineSize {};
};

} // namespace Voxmere
