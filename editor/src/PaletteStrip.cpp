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

    // One swatch at x in the band, with its grey rim, framed in white when it is the current colour.
    void paintSwatch(SDL_Surface* surface, int x, const VoxmereScene::Color& color, bool framed)
    {
        const SDL_PixelFormat* format = surface->format;
        constexpr int padding = PaletteStrip::padding;
        constexpr int swatchWidth = PaletteStrip::swatchWidth;
        constexpr int swatchHeight = PaletteStrip::swatchHeight;
        if (framed) {
            // A white frame in the band round the swatch, clear of it.
            fill(surface, x - markerReach, padding - markerReach, swatchWidth + 2 * markerReach,
                 swatchHeight + 2 * markerReach, SDL_MapRGBA(format, 255, 255, 255, SDL_ALPHA_OPAQUE));
            fill(surface, x - markerReach + markerWidth, padding - markerReach + markerWidth,
                 swatchWidth + 2 * (markerReach - markerWidth), swatchHeight + 2 * (markerReach - markerWidth),
                 SDL_MapRGBA(format, 0, 0, 0, SDL_ALPHA_OPAQUE));
        }
        // A grey rim, so that black shows on the dark band too.
        fill(surface, x - 1, padding - 1, swatchWidth + 2, swatchHeight + 2,
             SDL_MapRGBA(format, rimGrey, rimGrey, rimGrey, SDL_ALPHA_OPAQUE));
        fill(surface, x, padding, swatchWidth, swatchHeight,
             SDL_MapRGBA(format, color.red, color.green, color.blue, SDL_ALPHA_OPAQUE));
    }

    // Adds the overlay to the scene the first time, updates it after.
    void showPainted(DrovikObjectsContext& objectsContext, const std::shared_ptr<VostrelCore::Object>& overlay,
                     bool isNew)
    {
        DrovikUtils::getObjectSurfaceMaterial(overlay)->material->needsTextureUpdate = true;
        if (isNew) {
            objectsContext.addObject(overlay);
        } else {
            objectsContext.updateObject(overlay);
        }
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

void PaletteStrip::fitWindow(int windowWidth, int windowHeight)
{
    auto position = DrovikUtils::getObjectPosition(strip);
    const SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(strip)->material->surface;
    const auto x = static_cast<float>((windowWidth - surface->w) / 2);
    const auto y = static_cast<float>(windowHeight - bottomMargin - surface->h);
    if (position->x == x && position->y == y) {
        return;
    }
    position->x = x;
    position->y = y;
    if (shownIndex >= 0) {
        objectsContext->updateObject(strip);
    }
    if (ninthPlace) {
        auto ninthPosition = DrovikUtils::getObjectPosition(ninthPlace);
        ninthPosition->x = x + static_cast<float>(surface->w + gap);
        ninthPosition->y = y;
        objectsContext->updateObject(ninthPlace);
    }
}

void PaletteStrip::show(int currentIndex, const std::optional<VoxmereScene::Color>& ninth)
{
    if (ninth) {
        showNinth(*ninth, currentIndex == static_cast<int>(palette.size()));
    }
    if (currentIndex == shownIndex) {
        return;
    }
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(strip)->material->surface;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, bandAlpha));
    for (int index = 0; index < static_cast<int>(palette.size()); index++) {
        paintSwatch(surface, padding + index * (swatchWidth + gap), palette[index], index == currentIndex);
    }
    showPainted(*objectsContext, strip, shownIndex < 0);
    shownIndex = currentIndex;
}

// A band of its own just right of the strip's, so that the eight stay where they were.
void PaletteStrip::showNinth(const VoxmereScene::Color& color, bool current)
{
    if (shownNinth && *shownNinth == color && ninthShownCurrent == current) {
        return;
    }
    const bool isNew = !ninthPlace;
    if (isNew) {
        auto stripPosition = DrovikUtils::getObjectPosition(strip);
        const int stripWidth = DrovikUtils::getObjectSurfaceMaterial(strip)->material->surface->w;
        ninthPlace = makeScreenOverlay("palette ninth colour", 2 * padding + swatchWidth, 2 * padding + swatchHeight,
                                       static_cast<int>(stripPosition->x) + stripWidth + gap,
                                       static_cast<int>(stripPosition->y));
    }
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(ninthPlace)->material->surface;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, bandAlpha));
    paintSwatch(surface, padding, color, current);
    showPainted(*objectsContext, ninthPlace, isNew);
    shownNinth = color;
    ninthShownCurrent = current;
}

} // namespace Voxmere
