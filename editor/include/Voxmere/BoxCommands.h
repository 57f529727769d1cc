#pragma once

#include <Voxmere/BoxOutline.h>
#include <Voxmere/MirrorLine.h>

#include <VoxmereEditing/BoxTools.h>
#include <VoxmereEditing/SceneEditor.h>

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikShortcut.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <string>

namespace Voxmere {

// The editor's keys for building in boxes: each shortcut runs its box tool on the scene editor's scene as one
// step, and says what it did in a line. While a box is marked, Escape drops the mark instead of quitting. The
// box and the mirror plane are drawn when the commands are given an objects context.
class BoxCommands {
public:
    BoxCommands(VostrelCore::Utils::SharedNotNullPointer<VoxmereEditing::SceneEditor> sceneEditor,
                std::shared_ptr<DrovikObjectsContext> drawnInto);

    // False for a shortcut that is not the box tools': x and r only are theirs while a box is marked.
    bool handle(DrovikShortcut shortcut, const VoxmereScene::Cell& cursor, VoxmereScene::Color color);
    // Takes an Escape press that drops the mark back, so that it does not quit; a window closing still does.
    void dropMarkOnEscape(DrovikInputController& input);
    // A step of single cells, done again in the reflected cells while the mirror is on.
    std::vector<VoxmereScene::SceneChange> mirrored(std::vector<VoxmereScene::SceneChange> step) const;
    // Once a frame, when drawn: the box to the cursor and the mirror plane on the ground.
    void show(const VoxmereScene::Cell& cursor, const DrovikVector& cameraPosition, float ground);

    const VoxmereEditing::BoxTools& tools() const { return boxTools; }

    // Null when nothing is drawn.
    std::shared_ptr<BoxOutline> boxOutline;
    std::shared_ptr<MirrorLine> mirrorLine;

private:
    void apply(const char* name, const VoxmereEditing::BoxTools::Outcome& outcome);
    void cycleMirror(const VoxmereScene::Cell& cursor);

    std::shared_ptr<VoxmereEditing::SceneEditor> sceneEditor;
    VoxmereEditing::BoxTools boxTools;
};

} // namespace Voxmere
