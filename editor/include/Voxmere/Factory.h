#pragma once

#include <VostrelCommonTraits/Image.h>
#include <VostrelCommonTraits/Path.h>

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Voxmere {

// Loads and saves images for the editor.
class Factory {
public:
    // The raw pixel in the surface's own format; the position must lie inside the surface.
    static std::uint32_t getPixel(SDL_Surface* surface, int x, int y);
    // Any format SDL_image reads, the path's text taken as a file name; every pixel comes out opaque.
    static std::shared_ptr<VostrelEngine::CommonTraits::Image>
    screenshotFromPath(std::shared_ptr<VostrelCommonTraits::Path> path);
    // The same for a file name of any form (a data file found by its folder).
    static std::shared_ptr<VostrelEngine::CommonTraits::Image> screenshotFromFile(const std::string& file);
    static std::shared_ptr<VostrelEngine::CommonTraits::Image>
    imageFromPath(std::shared_ptr<VostrelCommonTraits::Path> path);
    // Writes the image as an RGBA PNG file; throws when the file cannot be written.
    static void savePNG(std::shared_ptr<VostrelEngine::CommonTraits::Image> image, const std::string& path);
    // The same PNG file's bytes, made in memory; name only names the picture in errors.
    static std::string pngBytes(std::shared_ptr<VostrelEngine::CommonTraits::Image> image, const std::string& name);
};

} // namespace Voxmere
