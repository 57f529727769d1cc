/*
 * Makes a material component either around a new surface of a given size or around an existing
 * material. Only the first way sets the identifiers by which the component can be looked up.
 */
#include <VostrelEngineGameToolkit/SurfaceMaterial.h>

#include "SharedIdentifier.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

namespace VostrelEngine::GameToolkit {

SurfaceMaterial::SurfaceMaterial(int width, int height)
{
    setClassIdentifier(sharedIdentifier<surfaceMaterialIdentifier>());
    setInstanceIdentifier(sharedIdentifier<surfaceMaterialIdentifier>());

    auto surface = SDL_CreateRGBSurface(0, width, height, 24, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    if (!surface) {
        SDL_Log("SDL_CreateRGBSurface() failed: %s", SDL_GetError());
        exit(1);
    }
    // On a little-endian machine this format puts the bytes in memory as red, green, blue, alpha.
    auto format = SDL_AllocFormat(SDL_PIXELFORMAT_ABGR8888);
    auto converted = SDL_ConvertSurface(surface, format, 0);
    // The conversion made a surface of its own, so the source and the format are no longer needed.
    SDL_FreeSurface(surface);
    SDL_FreeFormat(format);
    material = std::make_shared<PelmoMaterial>(converted);
}

SurfaceMaterial::SurfaceMaterial(std::shared_ptr<PelmoMaterial> material)
    : material(std::move(material))
{
}

} // namespace VostrelEngine::GameToolkit
