#include <Voxmere/ViewAids.h>

#include <Voxmere/AimMark.h>
#include <Voxmere/ControlsHelp.h>
#include <Voxmere/GroundGrid.h>
#include <Voxmere/PaletteStrip.h>
#include <Voxmere/StatusLine.h>

#include <VoxmereText/TextPainter.h>

namespace Voxmere {

namespace {

    constexpr int statusPointSize = 14;

    // The editor's window as it opens, in pixels, until the first frame says otherwise.
    constexpr int windowWidth = 1024;
    constexpr int windowHeight = 576;

} // namespace

ViewAids::ViewAids(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                   const std::vector<VoxmereScene::Color>& palette, bool firstStart)
    : groundGrid(std::make_shared<GroundGrid>(objectsContext))
    , aimMark(std::make_shared<AimMark>(objectsContext))
    , paletteStrip(std::make_shared<PaletteStrip>(objectsContext, palette, windowWidth, windowHeight))
{
    painter = VoxmereText::TextPainter::open(statusPointSize);
    if (painter) {
        statusLine = std::make_shared<StatusLine>(objectsContext, painter);
        controlsHelp = std::make_shared<ControlsHelp>(objectsContext, painter, windowWidth, windowHeight);
        if (firstStart) {
            controlsHelp->showHint(statusLine->height());
        }
    }
}

ViewAids::~ViewAids() = default;

void ViewAids::takeInput(DrovikInputController& input)
{
    if (controlsHelp) {
        controlsHelp->closeOnAnyKey(input);
    }
}

void ViewAids::fitWindow(std::pair<int, int> size)
{
    const auto [width, height] = size;
    if (width <= 0 || height <= 0) {
        return;
    }
    paletteStrip->fitWindow(width, height);
    if (controlsHelp) {
        controlsHelp->fitWindow(width, height);
    }
}

void ViewAids::show(const DrovikVector& cameraPosition, const VoxmereScene::Scene& scene, int colorIndex,
                    const std::optional<VoxmereScene::Color>& ninthColor, const std::string& status)
{
    groundGrid->follow(cameraPosition, scene);
    paletteStrip->show(colorIndex, ninthColor);
    if (statusLine) {
        statusLine->show(status);
    }
}

void ViewAids::toggleGrid() { groundGrid->toggle(); }

void ViewAids::openHelp()
{
    if (controlsHelp) {
        controlsHelp->open();
    }
}

void ViewAids::sceneDidTake(const VoxmereScene::Scene&, const std::vector<VoxmereScene::SceneChange>&, Taking taking)
{
    if (controlsHelp && taking == Taking::step) {
        controlsHelp->dropHint();
    }
}

} // namespace Voxmere
