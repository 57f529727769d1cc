#include "PngCodec.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace VoxmereFormats {

namespace {

    using VostrelCore::Utils::throwRuntimeException;

    // The signature, then the header chunk, which comes first: its length 13, its type, then the width and
    // the height, four bytes each, most significant first.
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    constexpr std::string_view headerStart = std::string_view("\0\0\0\x0dIHDR", 8);
    constexpr std::size_t sizeOffset = signature.size() + headerStart.size();

    std::uint32_t fourBytes(std::string_view bytes, std::size_t at)
    {
        std::uint32_t value = 0;
        for (std::size_t index = at; index < at + 4; index++) {
            value = value << 8 | static_cast<unsigned char>(bytes[index]);
        }
        return value;
    }

    // The decoder reads a chunk's length before its bytes, and reads on past the end of the file, taking
    // whatever it finds for more chunks, for one that claims more than is left: a gibibyte for a flipped bit.
    // Every chunk up to the last, IEND, must be whole.
    void requireWholeChunks(std::string_view bytes)
    {
        for (std::size_t at = signature.size();;) {
            if (at == bytes.size()) {
                throwRuntimeException("it is no readable PNG picture: it ends before its last chunk");
            }
            if (bytes.size() - at < 12) {
                throwRuntimeException("it is no readable PNG picture: the chunk at byte " + std::to_string(at)
                                      + " is cut short");
            }
            const std::uint32_t length = fourBytes(bytes, at);
            if (length > bytes.size() - at - 12) {
                throwRuntimeException("it is no readable PNG picture: the chunk at byte " + std::to_string(at) + " has "
                                      + std::to_string(length) + " bytes, more than the file holds");
            }
            if (bytes.substr(at + 4, 4) == "IEND") {
                break;
            }
            at += 12 + std::size_t { length };
        }
    }

    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

    // A stream that appends what is written to a string; SDL_image writes a PNG front to back.
    SDL_RWops* appendingStream(std::string& bytes)
    {
        SDL_RWops* stream = SDL_AllocRW();
        if (!stream) {
            throwRuntimeException(std::string("cannot make a PNG: ") + SDL_GetError());
        }
        stream->type = SDL_RWOPS_UNKNOWN;
        stream->hidden.unknown.data1 = &bytes;
        stream->size = [](SDL_RWops* self) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        };
        stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
            return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        };
        stream->read = nullptr;
        stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
            return count;
        };
        stream->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return stream;
    }

} // namespace

std::string PngCodec::screen(std::string_view start)
{
    if (!signature.starts_with(start.substr(0, signature.size()))) {
        return "it is no PNG picture";
    }
    if (start.size() < sizeOffset + 8) {
        // A shorter file is the decoder's to tell about.
        return "";
    }
    if (start.substr(signature.size(), headerStart.size()) != headerStart) {
        return "it is no PNG picture: it does not begin with its header";
    }
    const std::uint32_t width = fourBytes(start, sizeOffset);
    const std::uint32_t height = fourBytes(start, sizeOffset + 4);
    if (width > largestSide || height > largestSide) {
        return "the picture is " + std::to_string(width) + " by " + std::to_string(height)
               + " pixels, and a picture to read has at most " + std::to_string(largestSide) + " by "
               + std::to_string(largestSide);
    }
    return "";
}

RgbaPicture PngCodec::decode(std::string_view bytes)
{
    if (std::string refusal = screen(bytes); !refusal.empty()) {
        throwRuntimeException(refusal);
    }
    if (bytes.size() < sizeOffset + 8) {
        throwRuntimeException("it is no PNG picture: it ends before its size");
    }
    requireWholeChunks(bytes);
    // SDL takes the length as an int.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        throwRuntimeException("it has " + std::to_string(bytes.size()) + " bytes, more than any picture to read");
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface loaded(stream ? IMG_LoadPNG_RW(stream) : nullptr);
    if (stream) {
        SDL_RWclose(stream);
    }
    if (!loaded) {
        throwRuntimeException(std::string("it is no readable PNG picture: ") + IMG_GetError());
    }
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w > largestSide || rgba->h > largestSide) {
        throwRuntimeException(std::string("cannot take the picture's pixels: ") + SDL_GetError());
    }
    RgbaPicture picture { rgba->w, rgba->h, {} };
    const std::size_t rowBytes = 4 * static_cast<std::size_t>(picture.width);
    picture.pixels.resize(rowBytes * static_cast<std::size_t>(picture.height));
    for (int row = 0; row < picture.height; row++) {
        std::memcpy(picture.pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    rowBytes);
    }
    return picture;
}

std::string PngCodec::encode(const RgbaPicture& picture)
{
    // SDL only reads the pixels through the surface, which does not own them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.pixels.data()),
                                                             picture.width, picture.height, 32, 4 * picture.width,
                                                             SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throwRuntimeException(std::string("cannot make a PNG picture: ") + SDL_GetError());
    }
    std::string bytes;
    if (IMG_SavePNG_RW(surface.get(), appendingStream(bytes), 1) != 0) {
        throwRuntimeException(std::string("cannot make a PNG picture: ") + IMG_GetError());
    }
    return bytes;
}

} // namespace VoxmereFormats
