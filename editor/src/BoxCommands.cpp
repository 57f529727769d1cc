/*
 * Runs the box and mirror shortcuts against the editor's scene. The box tools hold the marked
 * corner, the copy and the mirror and work out each step or a refusal; the step then goes through
 * the scene editor, which makes the change. The box always runs from the marked corner to the
 * cursor passed in, so the same cursor should be given to the commands and to the drawing.
 */
#include <Voxmere/BoxCommands.h>

#include <iostream>

namespace Voxmere {

using VoxmereEditing::MirrorAxis;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::SceneChange;

BoxCommands::BoxCommands(VostrelCore::Utils::SharedNotNullPointer<VoxmereEditing::SceneEditor> sceneEditor,
                         std::shared_ptr<DrovikObjectsContext> drawnInto)
    : sceneEditor(sceneEditor.sharedPointer())
{
    // Without a context to draw into, both marks stay null and show does nothing, while the
    // commands work as usual.
    if (drawnInto) {
        boxOutline = std::make_shared<BoxOutline>(VostrelCore::Utils::Shortcuts::toNotNull(drawnInto));
        mirrorLine = std::make_shared<MirrorLine>(VostrelCore::Utils::Shortcuts::toNotNull(drawnInto));
    }
}

// True means the shortcut was used up here, even when the tools refused it; false leaves it to the
// caller.
bool BoxCommands::handle(DrovikShortcut shortcut, const Cell& cursor, Color color)
{
    const auto& scene = sceneEditor->scene();
    switch (shortcut) {
    case DrovikShortcut::markBox:
        boxTools.markCorner(cursor);
        std::cout << "Box corner at " << cursor.x << "," << cursor.y << "," << cursor.z << std::endl;
        return true;
    case DrovikShortcut::fillBox:
        apply("Fill", boxTools.fill(scene, cursor, color));
        return true;
    case DrovikShortcut::removeAimed:
        // Without a box this key has its single-cube meaning, so it is passed back unhandled;
        // painting does the same.
        if (!boxTools.box(cursor)) {
            return false;
        }
        apply("Clear", boxTools.clear(scene, cursor));
        return true;
    case DrovikShortcut::paint:
        if (!boxTools.box(cursor)) {
            return false;
        }
        apply("Paint", boxTools.paint(scene, cursor, color));
        return true;
    case DrovikShortcut::hollowBox:
        apply("Hollow", boxTools.hollow(scene, cursor, color));
        return true;
    case DrovikShortcut::copyBox:
        std::cout << boxTools.copy(scene, cursor) << std::endl;
        return true;
    case DrovikShortcut::paste:
        apply("Paste", boxTools.paste(scene, cursor));
        return true;
    case DrovikShortcut::cycleMirror:
        cycleMirror(cursor);
        return true;
    default:
        return false;
    }
}

// The scene editor drops the changes that do nothing; the line counts the step's changes before that.
void BoxCommands::apply(const char* name, const VoxmereEditing::BoxTools::Outcome& outcome)
{
    // A refusal is printed in place of the count and the scene stays untouched.
    if (!outcome.refusal.empty()) {
        std::cout << outcome.refusal << std::endl;
        return;
    }
    std::cout << name << ": " << outcome.step.size() << (outcome.step.size() == 1 ? " change" : " changes")
              << std::endl;
    sceneEditor->apply(outcome.step);
}

void BoxCommands::cycleMirror(const Cell& cursor)
{
    boxTools.cycleMirror(cursor);
    const auto& mirror = boxTools.mirror();
    if (!mirror) {
        std::cout << "Mirror off" << std::endl;
        return;
    }
    std::cout << "Mirror across " << (mirror->axis() == MirrorAxis::x ? "x" : "z") << " through cell " << cursor.x
              << "," << cursor.y << "," << cursor.z << std::endl;
}

void BoxCommands::dropMarkOnEscape(DrovikInputController& input)
{
    // The order matters: dropMark changes the state, so it runs only once the key is known to be
    // Escape and not a closing window. Clearing the key keeps this press from quitting; with no
    // mark to drop, it is left set.
    if (input.exitKeyPressed && !input.windowCloseRequested && boxTools.dropMark()) {
        input.exitKeyPressed = false;
        std::cout << "Box dropped" << std::endl;
    }
}

// Only extends the step by the mirror; applying it is left to the caller.
std::vector<SceneChange> BoxCommands::mirrored(std::vector<SceneChange> step) const
{
    return boxTools.withMirror(sceneEditor->scene(), std::move(step));
}

void BoxCommands::show(const Cell& cursor, const DrovikVector& cameraPosition, float ground)
{
    if (boxOutline) {
        boxOutline->show(boxTools.box(cursor));
    }
    if (mirrorLine) {
        mirrorLine->show(boxTools.mirror(), cameraPosition, ground);
    }
}

} // namespace Voxmere
