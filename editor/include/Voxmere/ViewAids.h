#pragma once

#include <Voxmere/Field3D.h>

#include <VoxmereScene/Color.h>

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <string>
#include <vector>

namespace Voxmere {

class ControlsHelp;
class GroundGrid;
class PaletteStrip;
class StatusLine;

// What the editor draws to help the eye and not as part of the scene: the ground grid and the palette strip, and
// with a font the status line and the controls help with its hint. Made only in runs that show them.
class ViewAids {
public:
    // A first start (no scene file yet) hints at the help under the status line.
    ViewAids(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
             const std::vector<VoxmereScene::Color>& palette, bool firstStart);
    ~ViewAids();

    // Right after the frame's poll: an open help takes the press that closes it (see ControlsHelp).
    void takeInput(DrovikInputController& input);
    // Once a frame before it is drawn: the grid under the camera, the current colour marked, the status text.
    void show(const DrovikVector& cameraPosition, const Field3D& field, int colorIndex, const std::string& status);
    void toggleGrid();
    void openHelp();
    // The hint has done its work once the scene changes.
    void sceneDidChange();

    std::shared_ptr<GroundGrid> groundGrid;
    std::shared_ptr<PaletteStrip> paletteStrip;
    // Null without a font.
    std::shared_ptr<StatusLine> statusLine;
    // Null without a font.
    std::shared_ptr<ControlsHelp> controlsHelp;
};

} // namespace Voxmere
