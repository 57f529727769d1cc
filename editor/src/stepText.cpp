#include <Voxmere/stepText.h>

#include <sstream>

namespace Voxmere {

std::string stepText(std::size_t changes, const std::optional<VoxmereScene::SceneChange>& only, bool undoing)
{
    std::ostringstream text;
    text << (undoing ? "Undo" : "Redo");
    if (changes != 1 || !only) {
        text << " " << changes << " changes";
        return text.str();
    }
    const auto& [cell, before, after, model] = *only;
    // Undoing a placement removes the cube, undoing a removal places it.
    const bool placing = after && !before;
    const char* kind = before && after ? " repaint at " : (placing != undoing ? " placement at " : " removal at ");
    text << kind << cell.x << "," << cell.y << "," << cell.z;
    return text.str();
}

} // namespace Voxmere
