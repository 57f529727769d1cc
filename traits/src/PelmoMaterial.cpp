/*
 * Manages the surface's lifetime: the destructor frees it, and a copy keeps the null defaults, so
 * it frees nothing.
 */
#include <VostrelCommonTraits/PelmoMaterial.h>

PelmoMaterial::PelmoMaterial(std::shared_ptr<std::string> texturePath)
    : texturePath(std::move(texturePath))
{
}

PelmoMaterial::PelmoMaterial(SDL_Surface* surface)
    : surface(surface)
{
}

PelmoMaterial::PelmoMaterial(const PelmoMaterial&) { }

PelmoMaterial::~PelmoMaterial()
{
    if (surface) {
        SDL_FreeSurface(surface);
    }
}
