#pragma once

#include <VoxmereScene/Color.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <optional>
#include <vector>

namespace Voxmere {

// The palette's colours side by side at the bottom middle of the window, on a dark band, the current one
// framed in white. An image over the frame ("Screen Overlay"), repainted only when the current colour changes.
// A ninth colour, picked or typed, gets a place of its own beside the eight once there is one.
class PaletteStrip {
public:
    PaletteStrip(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                 std::vector<VoxmereScene::Color> palette, int windowWidth, int windowHeight);

    // Keeps the strip at the bottom middle of a window of the new size.
    void fitWindow(int windowWidth, int windowHeight);
    // currentIndex: an entry of the palette, or the palette's size when the ninth colour is the current one.
    void show(int currentIndex, const std::optional<VoxmereScene::Color>& ninth = std::nullopt);

    static constexpr int swatchWidth = 36;
    static constexpr int swatchHeight = 24;
    static constexpr int gap = 8;
    static constexpr int padding = 6;
    static constexpr int bottomMargin = 8;

    std::shared_ptr<VostrelCore::Object> strip;
    int shownIndex = -1;
    // Null until there is a ninth colour.
    std::shared_ptr<VostrelCore::Object> ninthPlace;
    std::optional<VoxmereScene::Color> shownNinth;
    bool ninthShownCurrent = false;

private:
    void showNinth(const VoxmereScene::Color& color, bool current);

    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::vector<VoxmereScene::Color> palette;
};

} // namespace Voxmere
