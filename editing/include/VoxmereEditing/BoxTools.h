#pragma once

#include <VoxmereEditing/Box.h>
#include <VoxmereEditing/Clipboard.h>
#include <VoxmereEditing/Mirror.h>

#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace VoxmereEditing {

// What the editor keeps between keys for building in boxes: the marked corner, the copy and the mirror. The
// box runs from the marked corner to the cursor's cell. Every command reads the scene and returns one step,
// with its reflection joined in while the mirror is on; none changes the scene.
class BoxTools {
public:
    // A step, or why the command did nothing.
    struct Outcome {
        std::vector<VoxmereScene::SceneChange> step;
        // Empty when the command ran.
        std::string refusal;
    };

    // The most cells a fill or a hollow box may place: a block of 128 by 128 by 128.
    static constexpr std::uint64_t mostPlacedCells = std::uint64_t { 1 } << 21;

    void markCorner(const VoxmereScene::Cell& corner) { markedCorner = corner; }
    // False, and nothing changes, when no box is marked.
    bool dropMark();
    // None when no box is marked.
    std::optional<Box> box(const VoxmereScene::Cell& cursor) const;

    Outcome fill(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor, VoxmereScene::Color color) const;
    Outcome hollow(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor, VoxmereScene::Color color) const;
    Outcome clear(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor) const;
    Outcome paint(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor, VoxmereScene::Color color) const;
    // Keeps the box's cubes for pasting; the line that says what was copied, or why nothing was.
    std::string copy(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor);
    // The copy with its lowest corner at the cursor's cell.
    Outcome paste(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor) const;

    // Off, then across x, then across z, then off again; the plane goes through the cursor's cell.
    void cycleMirror(const VoxmereScene::Cell& cursor);
    const std::optional<Mirror>& mirror() const { return shownMirror; }
    // A placement, removal or repaint of single cells, done again in the reflected cells while the mirror is on.
    std::vector<VoxmereScene::SceneChange> withMirror(const VoxmereScene::Scene& scene,
                                                      std::vector<VoxmereScene::SceneChange> step) const;

    // For the status line: "box 16×1×16", "mirror x=4" (the plane's cells), both or neither.
    std::string statusText(const VoxmereScene::Cell& cursor) const;
    static std::string sizeText(const Box& box);

private:
    template <typename Command> Outcome onBox(const VoxmereScene::Cell& cursor, Command command) const;
    template <typename Command> Outcome placingOnBox(const VoxmereScene::Cell& cursor, Command command) const;

    std::optional<VoxmereScene::Cell> markedCorner;
    std::optional<Clipboard> clipboard;
    std::optional<Mirror> shownMirror;
};

} // namespace VoxmereEditing
