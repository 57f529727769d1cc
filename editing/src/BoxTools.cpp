/*
 * Holds a marked corner, a clipboard and a mirror, and turns commands at the cursor into changes,
 * or into a message when there is nothing to work on. The cursor is the box's other corner, so the
 * box follows it while the mark stands. Fill, hollow, clear and paint share the path through
 * onBox, and the scene is only read, so the caller has to apply the changes.
 */
#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/BoxTools.h>

#include <sstream>

namespace VoxmereEditing {

using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

namespace {

    const std::string noBox = "No box marked: b marks a corner";

} // namespace

// Returns whether there was a mark to drop, which has to be read before the reset.
bool BoxTools::dropMark()
{
    const bool marked = markedCorner.has_value();
    markedCorner.reset();
    return marked;
}

std::optional<Box> BoxTools::box(const Cell& cursor) const
{
    if (!markedCorner) {
        return std::nullopt;
    }
    return Box(*markedCorner, cursor);
}

// Runs the command on the box and, while the mirror is on, on its reflection, in one step.
template <typename Command> BoxTools::Outcome BoxTools::onBox(const Cell& cursor, Command command) const
{
    const auto marked = box(cursor);
    if (!marked) {
        return { {}, noBox };
    }
    auto step = command(*marked);
    if (shownMirror) {
        // Both halves are worked out from the same unchanged scene, so a box lying across the
        // plane gives some cells twice; join keeps the first change of such a cell.
        step = Mirror::join(std::move(step), command(shownMirror->reflect(*marked)));
    }
    return { std::move(step), {} };
}

BoxTools::Outcome BoxTools::fill(const Scene& scene, const Cell& cursor, Color color) const
{
    const auto marked = box(cursor);
    // Checked before any cell is visited, as the step may hold a change for each one. Without a
    // mark the call goes on to onBox, which gives the message.
    if (marked && marked->volume() > mostPlacedCells) {
        return { {}, "A box of " + sizeText(*marked) + " is too big to fill" };
    }
    return onBox(cursor, [&](const Box& box) { return fillBox(scene, box, color); });
}

BoxTools::Outcome BoxTools::hollow(const Scene& scene, const Cell& cursor, Color color) const
{
    const auto marked = box(cursor);
    // Only the sides count here: 100×100×100 has 1000000 cells, but just 1000000 - 98×98×98 =
    // 58808 of them on its sides.
    if (marked && marked->cellsOnSides() > mostPlacedCells) {
        return { {}, "A box of " + sizeText(*marked) + " is too big to hollow" };
    }
    return onBox(cursor, [&](const Box& box) { return hollowBox(scene, box, color); });
}

// Needs no limit on the box's size, as the step cannot hold more changes than the scene has cubes.
BoxTools::Outcome BoxTools::clear(const Scene& scene, const Cell& cursor) const
{
    return onBox(cursor, [&](const Box& box) { return clearBox(scene, box); });
}

BoxTools::Outcome BoxTools::paint(const Scene& scene, const Cell& cursor, Color color) const
{
    return onBox(cursor, [&](const Box& box) { return paintBox(scene, box, color); });
}

std::string BoxTools::copy(const Scene& scene, const Cell& cursor)
{
    const auto marked = box(cursor);
    if (!marked) {
        return noBox;
    }
    // Replaces the earlier copy, even when the box holds no cubes.
    clipboard.emplace(scene, *marked);
    const auto cubes = clipboard->cubes().size();
    return "Copied " + std::to_string(cubes) + (cubes == 1 ? " cube" : " cubes") + " of a box of " + sizeText(*marked);
}

BoxTools::Outcome BoxTools::paste(const Scene& scene, const Cell& cursor) const
{
    if (!clipboard) {
        return { {}, "Nothing copied: c copies the marked box" };
    }
    // The cursor is where the lowest corner of the copied box lands, not the centre of the cubes.
    const auto placed = clipboard->placedAt(cursor);
    auto step = putCubes(scene, placed);
    if (shownMirror) {
        step = Mirror::join(std::move(step), putCubes(scene, shownMirror->reflect(placed)));
    }
    return { std::move(step), {} };
}

// Goes from no mirror to x, then z, then none. The plane is fixed at the cursor's cell at each
// switch and stays there when the cursor moves on.
void BoxTools::cycleMirror(const Cell& cursor)
{
    if (!shownMirror) {
        shownMirror.emplace(MirrorAxis::x, cursor);
    } else if (shownMirror->axis() == MirrorAxis::x) {
        shownMirror.emplace(MirrorAxis::z, cursor);
    } else {
        shownMirror.reset();
    }
}

std::vector<SceneChange> BoxTools::withMirror(const Scene& scene, std::vector<SceneChange> step) const
{
    return shownMirror ? shownMirror->withReflection(scene, std::move(step)) : step;
}

std::string BoxTools::statusText(const Cell& cursor) const
{
    std::string text;
    if (const auto marked = box(cursor)) {
        text = "box " + sizeText(*marked);
    }
    if (shownMirror) {
        text += (text.empty() ? "mirror " : "  \u00b7  mirror ");
        text += (shownMirror->axis() == MirrorAxis::x ? "x=" : "z=") + std::to_string(shownMirror->plane());
    }
    return text;
}

std::string BoxTools::sizeText(const Box& box)
{
    std::ostringstream text;
    text << box.width() << "\u00d7" << box.height() << "\u00d7" << box.depth();
    return text.str();
}

} // namespace VoxmereEditing
