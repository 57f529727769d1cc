#pragma once

#include <VoxmereEditing/Box.h>
#include <VoxmereEditing/CellTransform.h>
#include <VoxmereEditing/Clipboard.h>
#include <VoxmereEditing/Mirror.h>

#include <VoxmereScene/Scene.h>

#include <cstdint>
#include <optional>
#include <string>

namespace VoxmereEditing {

// What the tools keep between keys for building in boxes: the marked corner, the copy and the mirror. The box
// runs from the marked corner to the cursor's cell.
class BoxTools {
public:
    // The most cells a fill or a hollow box may place: a block of 128 by 128 by 128.
    static constexpr std::uint64_t mostPlacedCells = std::uint64_t { 1 } << 21;
    // Why a box command does nothing without a box.
    static const std::string noBox;

    void markCorner(const VoxmereScene::Cell& corner) { markedCorner = corner; }
    // False, and nothing changes, when no box is marked.
    bool dropMark();
    // The marked corner goes to its image, when one is marked.
    void moveMark(const CellTransform& transform);
    // None when no box is marked.
    std::optional<Box> box(const VoxmereScene::Cell& cursor) const;

    // Keeps the box's cubes of the model for pasting; the line that says what was copied, or why nothing was.
    std::string copy(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor, VoxmereScene::ModelId model);
    // None until a box is copied.
    const std::optional<Clipboard>& copied() const { return clipboard; }

    // Off, then across x, then across z, then off again; the plane goes through the cursor's cell, or on its edge
    // toward +x or +z.
    void cycleMirror(const VoxmereScene::Cell& cursor, bool onEdge = false);
    const std::optional<Mirror>& mirror() const { return shownMirror; }

    // For the status line: "box 16×1×16", "mirror x=4" (the plane's cells; "x=4|5" between two), both or neither.
    std::string statusText(const VoxmereScene::Cell& cursor) const;
    static std::string sizeText(const Box& box);

private:
    std::optional<VoxmereScene::Cell> markedCorner;
    std::optional<Clipboard> clipboard;
    std::optional<Mirror> shownMirror;
};

} // namespace VoxmereEditing
