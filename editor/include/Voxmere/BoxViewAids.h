#pragma once

#include <Voxmere/BoxOutline.h>
#include <Voxmere/MirrorLine.h>

#include <VoxmereEditing/BoxTools.h>

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <optional>

namespace Voxmere {

// The marked box and the mirror plane, drawn when given an objects context, and Escape dropping the mark. The
// box keys themselves are rows of the tool table.
class BoxViewAids {
public:
    explicit BoxViewAids(std::shared_ptr<DrovikObjectsContext> drawnInto);

    // Takes an Escape press that drops the mark back, so that it does not quit; a window closing still does.
    void dropMarkOnEscape(DrovikInputController& input, VoxmereEditing::BoxTools& boxes);
    // Once a frame, when drawn: the box to the cursor and the mirror plane on the ground.
    void show(const std::optional<VoxmereEditing::Box>& box, const std::optional<VoxmereEditing::Mirror>& mirror,
              const DrovikVector& cameraPosition, float ground);

    // Null when nothing is drawn.
    std::shared_ptr<BoxOutline> boxOutline;
    std::shared_ptr<MirrorLine> mirrorLine;
};

} // namespace Voxmere
