#pragma once

#include <Voxmere/StatusLine.h>

#include <VoxmereEditing/Aim.h>
#include <VoxmereEditing/ColorChoice.h>
#include <VoxmereEditing/HexColorEntry.h>

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VoxmereText {
class TextPainter;
}

namespace Voxmere {

// What the aiming and colour keys do, for the editor's controller to apply: aiming on and off and the cell it
// gives the cursor, the removal, paint and pick of the cube aimed at (without aim: in the cursor cell), the
// colour choice of the palette's eight and a ninth, and the typed colour with its entry under the status line.
// The view aids frame the face aimed at.
class AimAndColorKeys {
public:
    // Without a painter the entry works unseen.
    AimAndColorKeys(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                    std::shared_ptr<VoxmereText::TextPainter> painter, int entryTop);

    void toggleAim();
    // Once a frame: while aiming, the free cell the line of sight gives the cursor; none when not aiming or
    // when the line meets nothing, for the cursor's usual cell.
    std::optional<VoxmereScene::Cell> aim(const VoxmereScene::Scene& scene, const VoxmereEditing::Aim::Vector& from,
                                          const VoxmereEditing::Aim::Vector& direction, int groundHeight);

    std::vector<VoxmereScene::SceneChange> removal(const VoxmereScene::Scene& scene,
                                                   const VoxmereScene::Cell& cursor) const;
    std::vector<VoxmereScene::SceneChange> painting(const VoxmereScene::Scene& scene,
                                                    const VoxmereScene::Cell& cursor) const;
    // Each true when the current colour changed.
    bool pick(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor);
    // 0 to 7 the palette's entries, 8 the picked or typed colour.
    bool select(std::size_t entry);
    void step(int direction) { colors.step(direction); }

    void openEntry();
    // The keys typed into the open entry (as the input controller reports them).
    bool type(const std::string& typed);

    bool aiming = false;
    VoxmereEditing::ColorChoice colors;
    VoxmereEditing::HexColorEntry entry;
    // What the line of sight met this frame; none when not aiming.
    std::optional<VoxmereEditing::Aim::Target> target;
    // Null without a painter.
    std::shared_ptr<StatusLine> entryLine;

private:
    // The cube the removal, paint and pick act on; none while aiming at the ground or at nothing.
    std::optional<VoxmereScene::Cell> actedOn(const VoxmereScene::Cell& cursor) const;
    void showEntry();
};

} // namespace Voxmere
