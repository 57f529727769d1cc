/*
 * Reads image files into engine images and writes engine images out as PNG, to a file or to a
 * string of bytes. Loading lets SDL_image decode the file into a surface, then copies its pixels
 * one by one into opaque colours, so transparency in the source is lost. Both PNG routes first
 * turn the image into a temporary RGBA surface, which they free before they look at the encoder's
 * result. Errors are raised through throwRuntimeException, and the code after each such call
 * relies on it not returning.
 */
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

// Gives the raw value in the surface's own format, not a colour: the caller decodes it with
// SDL_GetRGB and the same format. On a palettised surface it is a palette index. x and y are not
// checked against the surface's size.
std::uint32_t Factory::getPixel(SDL_Surface* surface, int x, int y)
{
    const int bytesPerPixel = surface->format->BytesPerPixel;
    // Rows may be padded, so the row offset uses pitch and not width times pixel size. With 3-byte
    // pixels and a pitch of 16, pixel (1, 2) starts at byte 2 * 16 + 1 * 3 = 35.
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
        // No integer type is three bytes wide, so the value is put together by hand, first byte
        // lowest: 0x10, 0x20, 0x30 give 0x302010.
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
    // The cast comes before the multiplication, so a large image can't overflow int.
    values.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    // Row by row from the top, so pixel (x, y) ends up at index y * w + x: in an image 4 wide, (1,
    // 2) is value 9.
    for (int y = 0; y < surface->h; y++) {
        for (int x = 0; x < surface->w; x++) {
            Uint8 red, green, blue;
            SDL_GetRGB(getPixel(surface, x, y), surface->format, &red, &green, &blue);
            values.emplace_back(red, green, blue, 255);
        }
    }
    // The size is still read from the surface here, so the surface can be freed only afterwards.
    auto image = std::make_shared<VostrelEngine::CommonTraits::Image>(surface->w, surface->h, std::move(values));
    SDL_FreeSurface(surface);
    return image;
}

std::shared_ptr<VostrelEngine::CommonTraits::Image>
Factory::imageFromPath(std::shared_ptr<VostrelCommonTraits::Path> path)
{
    return screenshotFromPath(std::move(path));
}

namespace {

    // The image as an RGBA surface to be freed by the caller; path only names it in errors.
    SDL_Surface* rgbaSurfaceOf(const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image,
                               const std::string& path)
    {
        // SDL_image fails on an empty image only after opening the file, and then leaks the file's handle.
        if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
            VostrelCore::Utils::throwRuntimeException("No pixels to write to " + path);
        }
        const int width = image->getWidth();
        const int height = image->getHeight();
        // RGBA32 names a byte order, red first in memory on any machine, which is what lets the
        // loop below store the channels byte by byte.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) {
            VostrelCore::Utils::throwRuntimeException(std::string("Can't create surface: ") + SDL_GetError());
        }
        for (int y = 0; y < height; y++) {
            auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; x++) {
                const auto* color = image->colorValueAtXY(x, y);
                if (!color) {
                    // The caller never receives the surface when this throws, so it has to be
                    // freed here.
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
        return surface;
    }

    // A stream that appends what is written to a string, for a PNG made in memory.
    size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count)
    {
        // SDL counts a write in items, not bytes: size * count bytes are appended, but count is
        // returned, since a smaller number would mean a short write.
        static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    }

    Sint64 stringSize(SDL_RWops* stream)
    {
        return static_cast<Sint64>(static_cast<std::string*>(stream->hidden.unknown.data1)->size());
    }

    // Only the end can be asked for: the encoder writes straight through.
    Sint64 seekInString(SDL_RWops* stream, Sint64 offset, int whence)
    {
        // A zero offset from the current position is how SDL asks for the position, and as writes
        // only append, that is the string's size.
        const Sint64 size = stringSize(stream);
        return (whence == RW_SEEK_END || whence == RW_SEEK_CUR) && offset == 0 ? size : -1;
    }

    int closeString(SDL_RWops* stream)
    {
        // Frees the stream's own structure only; the string belongs to pngBytes.
        SDL_FreeRW(stream);
        return 0;
    }

} // namespace

void Factory::savePNG(std::shared_ptr<VostrelEngine::CommonTraits::Image> image, const std::string& path)
{
    SDL_Surface* surface = rgbaSurfaceOf(image, path);
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        VostrelCore::Utils::throwRuntimeException("Can't write " + path + ": " + IMG_GetError());
    }
}

std::string Factory::pngBytes(std::shared_ptr<VostrelEngine::CommonTraits::Image> image, const std::string& name)
{
    SDL_Surface* surface = rgbaSurfaceOf(image, name);
    std::string bytes;
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) {
        SDL_FreeSurface(surface);
        VostrelCore::Utils::throwRuntimeException(std::string("Can't make a PNG in memory: ") + SDL_GetError());
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = stringSize;
    stream->seek = seekInString;
    stream->read = nullptr;
    stream->write = appendToString;
    stream->close = closeString;
    // The callbacks reach the string through this pointer, so bytes has to outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    // The last argument lets SDL_image close the stream, which runs closeString, so the stream
    // must not be used or freed after this call.
    const int result = IMG_SavePNG_RW(surface, stream, 1);
    SDL_FreeSurface(surface);
    if (result != 0) {
        VostrelCore::Utils::throwRuntimeException("Can't make " + name + ": " + IMG_GetError());
    }
    return bytes;
}

} // namespace Voxmere
