#pragma once

#include <SDL2/SDL_surface.h>

#include <memory>
#include <string>

// The texture of a mesh: a path named by a model text, or a surface that the material owns.
class PelmoMaterial {
public:
    explicit PelmoMaterial(std::shared_ptr<std::string> texturePath);
    explicit PelmoMaterial(SDL_Surface* surface);
    // A copy is empty, so that no surface is ever owned twice.
    PelmoMaterial(const PelmoMaterial&);
    PelmoMaterial& operator=(const PelmoMaterial&) = delete;
    virtual ~PelmoMaterial();

    std::shared_ptr<std::string> texturePath;
    SDL_Surface* surface = nullptr;
    // Set by whoever changes the surface's pixels; the renderer uploads the texture again and clears it.
    bool needsTextureUpdate = false;
};
