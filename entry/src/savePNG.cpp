/*
 * Copies an image pixel by pixel into an SDL surface and has SDL_image write that as a PNG.
 */
#include "savePNG.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

void savePNG(std::shared_ptr<VostrelEngine::CommonTraits::Image> image, const std::string& path)
{
    const int width = image->getWidth();
    const int height = image->getHeight();
    // RGBA32 names the byte order in memory, so the channel writes below hold on either
    // endianness.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        VostrelCore::Utils::throwRuntimeException(std::string("Can't create surface: ") + SDL_GetError());
    }
    for (int y = 0; y < height; y++) {
        // Rows are pitch bytes apart, which may be more than 4 * width.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; x++) {
            auto color = image->getColorAtXY(x, y);
            std::uint8_t* pixel = row + 4 * x;
            pixel[0] = color->red;
            pixel[1] = color->green;
            pixel[2] = color->blue;
            pixel[3] = color->alpha;
        }
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is looked at, so the throw below does not leak the surface.
    SDL_FreeSurface(surface);
    if (result != 0) {
        VostrelCore::Utils::throwRuntimeException("Can't write " + path + ": " + IMG_GetError());
    }
}
