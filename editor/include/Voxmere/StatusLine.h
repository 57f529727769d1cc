#pragma once

#include <VoxmereStorage/SceneFile.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace VoxmereText {
class TextPainter;
}

namespace Voxmere {

// A line of white text on a dark band at the window's left edge, in the top left corner unless placed lower:
// an image over the frame ("Screen Overlay"), repainted only when its text changes. The status line, and
// other short lines such as a hint.
class StatusLine {
public:
    StatusLine(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
               std::shared_ptr<VoxmereText::TextPainter> painter, const std::string& name = "status line",
               int atTop = top);
    ~StatusLine();

    // Puts the line in the scene when it is not.
    void show(const std::string& text);
    // Takes it out of the scene until shown again.
    void hide();
    // The band's height: a line of text and a margin above and below.
    int height() const;

    // Where the scene is kept and whether its newest change is there: "castle.json, saved". A name longer than
    // longestName characters is shortened in the middle, so that the state after it is always on the line.
    static std::string keptText(const std::filesystem::path& savePath,
                                const VoxmereStorage::SceneFile::SaveState& state);

    static constexpr int left = 8;
    static constexpr int top = 8;
    // The window's width less a margin each side: a failed save's reason makes a long line.
    static constexpr int width = 1008;
    static constexpr int margin = 4;
    // Forty of the widest letters still leave room for the state after cells of five digits and ten million cubes.
    static constexpr std::size_t longestName = 40;

    std::shared_ptr<VostrelCore::Object> line;
    std::string shownText;

private:
    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::shared_ptr<VoxmereText::TextPainter> painter;
    bool inScene = false;
};

} // namespace Voxmere
