/*
 * Paints the palette as a row of swatches on a dark band near the bottom of the window, with a
 * white frame round the current colour. The constructor sizes the overlay from the number of
 * colours, and show() paints into that surface with the same padding, swatch and gap sizes, so
 * both must use one layout. The whole surface is repainted when the index changes, and left alone
 * otherwise.
 */
#include <Voxmere/PaletteStrip.h>

#include <Voxmere/makeScreenOverlay.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

#include <string>
#include <utility>

namespace Voxmere {

namespace {

    constexpr Uint8 bandAlpha = 170;
    constexpr int markerWidth = 2;
    // How far the marker's outer edge stands from its swatch.
    constexpr int markerReach = 4;
    constexpr Uint8 rimGrey = 110;

    void fill(SDL_Surface* surface, int x, int y, int width, int height, Uint32 color)
    {
        SDL_Rect rectangle { x, y, width, height };
        SDL_FillRect(surface, &rectangle, color);
    }

} // namespace

PaletteStrip::PaletteStrip(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                           std::vector<VoxmereScene::Color> palette, int windowWidth, int windowHeight)
    : objectsContext(objectsContext.sharedPointer())
    , palette(std::move(palette))
{
    const int count = static_cast<int>(this->palette.size());
    // Gaps lie only between swatches: three colours take three swatch widths and two gaps, besides
    // the padding at both ends.
    const int width = 2 * padding + count * swatchWidth + (count - 1) * gap;
    const int height = 2 * padding + swatchHeight;
    strip = makeScreenOverlay("palette strip", width, height, (windowWidth - width) / 2,
                              windowHeight - bottomMargin - height);
}

void PaletteStrip::show(int currentIndex)
{
    // `shownIndex` is the index last painted; asking for it again costs no repaint and no texture
    // update.
    if (currentIndex == shownIndex) {
        return;
    }
    auto material = DrovikUtils::getObjectSurfaceMaterial(strip)->material;
    SDL_Surface* surface = material->surface;
    const SDL_PixelFormat* format = surface->format;
    // SDL_FillRect overwrites pixels, alpha included, so this also wipes the frame round the
    // colour chosen before.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(format, 0, 0, 0, bandAlpha));
    for (int index = 0; index < static_cast<int>(palette.size()); index++) {
        const int x = padding + index * (swatchWidth + gap);
        if (index == currentIndex) {
            // A white frame in the band round the swatch, clear of it.
            fill(surface, x - markerReach, padding - markerReach, swatchWidth + 2 * markerReach,
                 swatchHeight + 2 * markerReach, SDL_MapRGBA(format, 255, 255, 255, SDL_ALPHA_OPAQUE));
            // Leaves a frame 2 pixels thick: the white reaches 4 pixels out from the swatch, this
            // black 2. The grey rim then takes the innermost pixel, so 1 black pixel parts rim and
            // frame. The fills cover each other and must stay in this order.
            fill(surface, x - markerReach + markerWidth, padding - markerReach + markerWidth,
                 swatchWidth + 2 * (markerReach - markerWidth), swatchHeight + 2 * (markerReach - markerWidth),
                 SDL_MapRGBA(format, 0, 0, 0, SDL_ALPHA_OPAQUE));
        }
        // A grey rim, so that black shows on the dark band too.
        fill(surface, x - 1, padding - 1, swatchWidth + 2, swatchHeight + 2,
             SDL_MapRGBA(format, rimGrey, rimGrey, rimGrey, SDL_ALPHA_OPAQUE));
        const VoxmereScene::Color& color = palette[index];
        fill(surface, x, padding, swatchWidth, swatchHeight,
             SDL_MapRGBA(format, static_cast<Uint8>(color.red), static_cast<Uint8>(color.green),
                         static_cast<Uint8>(color.blue), SDL_ALPHA_OPAQUE));
    }
    material->needsTextureUpdate = true;
    // A negative `shownIndex` means that the strip is not in the scene yet, so callers must pass
    // indices from 0 up.
    if (shownIndex < 0) {
        objectsContext->addObject(strip);
    } else {
        objectsContext->updateObject(strip);
    }
    shownIndex = currentIndex;
}

} // namespace Voxmere
