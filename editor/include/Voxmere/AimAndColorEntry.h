#pragma once

#include <Voxmere/StatusLine.h>

#include <VoxmereEditing/Aim.h>
#include <VoxmereEditing/ColorChoice.h>
#include <VoxmereEditing/HexColorEntry.h>

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Scene.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <optional>
#include <string>

namespace VoxmereText {
class TextPainter;
}

namespace Voxmere {

// The line of sight's target while aiming, which the view aids frame and the tools act on, and the typed
// colour with its entry under the status line.
class AimAndColorEntry {
public:
    // Without a painter the entry works unseen.
    AimAndColorEntry(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                     std::shared_ptr<VoxmereText::TextPainter> painter, int entryTop);

    // Once a frame: while aiming, the free cell the line of sight gives the cursor; none when not aiming or
    // when the line meets nothing, for the cursor's usual cell.
    std::optional<VoxmereScene::Cell> aim(bool aiming, const VoxmereScene::Scene& scene,
                                          const VoxmereEditing::Aim::Vector& from,
                                          const VoxmereEditing::Aim::Vector& direction, int groundHeight);

    void openEntry();
    // The keys typed into the open entry (as the input controller reports them); true when a typed colour
    // became the current one.
    bool type(const std::string& typed, VoxmereEditing::ColorChoice& colors);

    VoxmereEditing::HexColorEntry entry;
    // What the line of sight met this frame; none when not aiming.
    std::optional<VoxmereEditing::Aim::Target> target;
    // Null without a painter.
    std::shared_ptr<StatusLine> entryLine;

private:
    void showEntry();
};

} // namespace Voxmere
