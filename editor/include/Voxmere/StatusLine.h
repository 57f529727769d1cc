#pragma once

#include <VoxmereStorage/SceneFile.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <filesystem>
#include <memory>
#include <string>

namespace VoxmereText {
class TextPainter;
}

namespace Voxmere {

// A line of white text on a dark band in the window's top left corner: an image over the frame
// ("Screen Overlay"), repainted only when its text changes.
class StatusLine {
public:
    StatusLine(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
               std::unique_ptr<VoxmereText::TextPainter> painter);
    ~StatusLine();

    void show(const std::string& text);

    // Where the scene is kept and whether its newest change is there: "castle.json, saved".
    static std::string keptText(const std::filesystem::path& savePath,
                                const VoxmereStorage::SceneFile::SaveState& state);

    static constexpr int left = 8;
    static constexpr int top = 8;
    // The window's width less a margin each side: a failed save's reason makes a long line.
    static constexpr int width = 1008;
    static constexpr int margin = 4;

    std::shared_ptr<VostrelCore::Object> line;
    std::string shownText;

private:
    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::unique_ptr<VoxmereText::TextPainter> painter;
    bool inScene = false;
};

} // namespace Voxmere
