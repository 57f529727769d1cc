#include <Voxmere/Factory.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace Voxmere {

std::uint32_t Factory::getPixel(SDL_Surface* surface, int x, int y)
{
    const int bytesPerPixel = surface->format->BytesPerPixel;
    const Uint8* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * bytesPerPixel;
    switch (bytesPerPixel) {
    case 1:
        return *pixel;
    case 2: {
        Uint16 value;
        std::memcpy(&value, pixel, sizeof value);
        return value;
    }
    case 3:
        return pixel[0] | pixel[1] << 8 | pixel[2] << 16;
    case 4: {
        Uint32 value;
        std::memcpy(&value, pixel, sizeof value);
        return value;
    }
    default:
        return 0;
    }
}

std::shared_ptr<VostrelEngine::CommonTraits::Image>
Factory::screenshotFromPath(std::shared_ptr<VostrelCommonTraits::Path> path)
{
    if (!path) {
        VostrelCore::Utils::throwRuntimeException("Can't load screenshot/image from path, because Path object is null");
    }
    return screenshotFromFile(path->path);
}

std::shared_ptr<VostrelEngine::CommonTraits::Image> Factory::screenshotFromFile(const std::string& file)
{
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface == nullptr) {
        VostrelCore::Utils::throwRuntimeException("No image at path: " + file);
    }
    std::vector<VostrelEngine::CommonTraits::Color> values;
    values.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; y++) {
        for (int x = 0; x < surface->w; x++) {
            Uint8 red, green, blue;
            SDL_GetRGB(getPixel(surface, x, y), surface->format, &red, &green, &blue);
            values.emplace_back(red, green, blue, 255);
        }
    }
    auto image = std::make_shared<VostrelEngine::CommonTraits::Image>(surface->w, surface->h, std::move(values));
    SDL_FreeSurface(surface);
    return image;
}

std::shared_ptr<VostrelEngine::CommonTraits::Image>
Factory::imageFromPath(std::shared_ptr<VostrelCommonTraits::Path> path)
{
    return screenshotFromPath(std::move(path));
}

void Factory::savePNG(std::shared_ptr<VostrelEngine::CommonTraits::Image> image, const std::string& path)
{
    // SDL_image fails on an empty image only after opening the file, and then leaks the file's handle.
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
        VostrelCore::Utils::throwRuntimeException("No pixels to write to " + path);
    }
    const int width = image->getWidth();
    const int height = image->getHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        VostrelCore::Utils::throwRuntimeException(std::string("Can't create surface: ") + SDL_GetError());
    }
    for (int y = 0; y < height; y++) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; x++) {
            const auto* color = image->colorValueAtXY(x, y);
            if (!color) {
                SDL_FreeSurface(surface);
                VostrelCore::Utils::throwRuntimeException("No colour at pixel " + std::to_string(x) + " "
                                                          + std::to_string(y) + " to write to " + path);
            }
            std::uint8_t* pixel = row + 4 * x;
            pixel[0] = color->red;
            pixel[1] = color->green;
            pixel[2] = color->blue;
            pixel[3] = color->alpha;
        }
    }
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        VostrelCore::Utils::throwRuntimeException("Can't write " + path + ": " + IMG_GetError());
    }
}

} // namespace Voxmere
