#include <Voxmere/BoxViewAids.h>

#include <iostream>

namespace Voxmere {

BoxViewAids::BoxViewAids(std::shared_ptr<DrovikObjectsContext> drawnInto)
{
    if (drawnInto) {
        boxOutline = std::make_shared<BoxOutline>(VostrelCore::Utils::Shortcuts::toNotNull(drawnInto));
        mirrorLine = std::make_shared<MirrorLine>(VostrelCore::Utils::Shortcuts::toNotNull(drawnInto));
    }
}

void BoxViewAids::dropMarkOnEscape(DrovikInputController& input, VoxmereEditing::BoxTools& boxes)
{
    if (input.exitKeyPressed && !input.windowCloseRequested && boxes.dropMark()) {
        input.exitKeyPressed = false;
        std::cout << "Box dropped" << std::endl;
    }
}

void BoxViewAids::show(const std::optional<VoxmereEditing::Box>& box,
                       const std::optional<VoxmereEditing::Mirror>& mirror, const DrovikVector& cameraPosition,
                       float ground)
{
    if (boxOutline) {
        boxOutline->show(box);
    }
    if (mirrorLine) {
        mirrorLine->show(mirror, cameraPosition, ground);
    }
}

} // namespace Voxmere
