#include <VoxmereEditing/BoxTools.h>

#include <sstream>

namespace VoxmereEditing {

using VoxmereScene::Cell;
using VoxmereScene::Scene;

const std::string BoxTools::noBox = "No box marked: b marks a corner";

// Returns whether there was a mark to drop, which has to be read before the reset.
bool BoxTools::dropMark()
{
    const bool marked = markedCorner.has_value();
    markedCorner.reset();
    return marked;
}

void BoxTools::moveMark(const CellTransform& transform)
{
    if (markedCorner) {
        markedCorner = transform.apply(*markedCorner);
    }
}

std::optional<Box> BoxTools::box(const Cell& cursor) const
{
    if (!markedCorner) {
        return std::nullopt;
    }
    return Box(*markedCorner, cursor);
}

std::string BoxTools::copy(const Scene& scene, const Cell& cursor, VoxmereScene::ModelId model)
{
    const auto marked = box(cursor);
    if (!marked) {
        return noBox;
    }
    clipboard.emplace(scene, *marked, model);
    const auto cubes = clipboard->cubes().size();
    return "Copied " + std::to_string(cubes) + (cubes == 1 ? " cube" : " cubes") + " of a box of " + sizeText(*marked);
}

void BoxTools::cycleMirror(const Cell& cursor, bool onEdge)
{
    if (!shownMirror) {
        shownMirror.emplace(MirrorAxis::x, cursor, onEdge);
    } else if (shownMirror->axis() == MirrorAxis::x) {
        shownMirror.emplace(MirrorAxis::z, cursor, onEdge);
    } else {
        shownMirror.reset();
    }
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
        if (shownMirror->onEdge()) {
            text += "|" + std::to_string(shownMirror->plane() + 1);
        }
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
