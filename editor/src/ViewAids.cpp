/*
 * Gathers what the editor draws to help the user, namely grid, palette, status line and controls
 * help, and passes each event on to the parts concerned. Grid and palette always exist; status
 * line and help need a text painter and are null without one, so each use of them checks first.
 */
#include <Voxmere/ViewAids.h>

#include <Voxmere/ControlsHelp.h>
#include <Voxmere/GroundGrid.h>
#include <Voxmere/PaletteStrip.h>
#include <Voxmere/StatusLine.h>

#include <VoxmereText/TextPainter.h>

namespace Voxmere {

namespace {

    constexpr int statusPointSize = 14;

    // The editor's window, in pixels.
    constexpr int windowWidth = 1024;
    constexpr int windowHeight = 576;

} // namespace

ViewAids::ViewAids(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                   const std::vector<VoxmereScene::Color>& palette, bool firstStart)
    : groundGrid(std::make_shared<GroundGrid>(objectsContext))
    , paletteStrip(std::make_shared<PaletteStrip>(objectsContext, palette, windowWidth, windowHeight))
{
    // When no painter can be opened, the editor goes on without any text.
    if (std::shared_ptr<VoxmereText::TextPainter> painter = VoxmereText::TextPainter::open(statusPointSize)) {
        statusLine = std::make_shared<StatusLine>(objectsContext, painter);
        controlsHelp = std::make_shared<ControlsHelp>(objectsContext, painter, windowWidth, windowHeight);
        if (firstStart) {
            // The hint is given the status line's height, so the status line must be made before
            // it.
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

void ViewAids::show(const DrovikVector& cameraPosition, const Field3D& field, int colorIndex, const std::string& status)
{
    groundGrid->follow(cameraPosition, field);
    paletteStrip->show(colorIndex);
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

void ViewAids::sceneDidChange()
{
    // The first change to the scene ends the hint shown at a first start.
    if (controlsHelp) {
        controlsHelp->dropHint();
    }
}

} // namespace Voxmere
