#pragma once

#include <VoxmereScene/Color.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>
#include <VoxmereScene/SceneFollower.h>

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VoxmereText {
class TextPainter;
}

namespace Voxmere {

class AimMark;
class ControlsHelp;
class GroundGrid;
class PaletteStrip;
class StatusLine;

// What the editor draws to help the eye and not as part of the scene: the ground grid, the palette strip and the
// frame of the face aimed at, and with a font the status line and the controls help with its hint. Made only in runs
// that show them.
class ViewAids : public VoxmereScene::SceneFollower {
public:
    // A first start (no scene file yet) hints at the help under the status line.
    ViewAids(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
             const std::vector<VoxmereScene::Color>& palette, bool firstStart);
    ~ViewAids() override;

    // Right after the frame's poll: an open help takes the press that closes it (see ControlsHelp).
    void takeInput(DrovikInputController& input);
    // Once a frame before it is drawn, with the frame's width and height in pixels (none without a window): the
    // strip and the help keep their places in the window.
    void fitWindow(std::pair<int, int> size);
    // Once a frame before it is drawn: the grid under the camera, the current colour marked (the palette's size for
    // the ninth colour, once there is one), the status text.
    void show(const DrovikVector& cameraPosition, const VoxmereScene::Scene& scene, int colorIndex,
              const std::optional<VoxmereScene::Color>& ninthColor, const std::string& status);
    void toggleGrid();
    void openHelp();
    // The hint has done its work once a step changes the scene.
    void sceneDidTake(const VoxmereScene::Scene& scene, const std::vector<VoxmereScene::SceneChange>& taken,
                      Taking taking) override;
    void sceneWasReplaced(const VoxmereScene::Scene&) override { }

    std::shared_ptr<GroundGrid> groundGrid;
    // Frames the face aimed at.
    std::shared_ptr<AimMark> aimMark;
    std::shared_ptr<PaletteStrip> paletteStrip;
    // Null without a font.
    std::shared_ptr<VoxmereText::TextPainter> painter;
    // Null without a font.
    std::shared_ptr<StatusLine> statusLine;
    // Null without a font.
    std::shared_ptr<ControlsHelp> controlsHelp;
};

} // namespace Voxmere
