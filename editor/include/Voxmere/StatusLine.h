#pragma once

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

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

    static constexpr int left = 8;
    static constexpr int top = 8;
    static constexpr int width = 640;
    static constexpr int margin = 4;

    std::shared_ptr<VostrelCore::Object> line;
    std::string shownText;

private:
    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::unique_ptr<VoxmereText::TextPainter> painter;
    bool inScene = false;
};

} // namespace Voxmere
