#pragma once

#include <VoxmereScene/Color.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <vector>

namespace Voxmere {

// The palette's colours side by side at the bottom middle of the window, on a dark band, the current one
// framed in white. An image over the frame ("Screen Overlay"), repainted only when the current colour changes.
class PaletteStrip {
public:
    PaletteStrip(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                 std::vector<VoxmereScene::Color> palette, int windowWidth, int windowHeight);

    void show(int currentIndex);

    static constexpr int swatchWidth = 36;
    static constexpr int swatchHeight = 24;
    static constexpr int gap = 8;
    static constexpr int padding = 6;
    static constexpr int bottomMargin = 8;

    std::shared_ptr<VostrelCore::Object> strip;
    int shownIndex = -1;

private:
    std::shared_ptr<DrovikObjectsContext> objectsContext;
    std::vector<VoxmereScene::Color> palette;
};

} // namespace Voxmere
