// Model texts as they come from model files: anything may be in them. The reader may refuse a text with
// a runtime error or a number conversion error; anything else that escapes, and crashes, hangs and
// memory errors, are findings.
//
// Texture paths name files to load, so the run stays in a folder of its own holding one small image,
// and a texture path that could leave that folder is not tried.

#include "../../core/fuzz/FuzzSandbox.h"

#include <Pelmo/MaterialLibrary.h>
#include <Pelmo/PelmoModel.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A texture path is the rest of its line, so a line without a slash cannot name a file elsewhere.
bool texturePathsStayInSandbox(std::string_view text)
{
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        auto line = text.substr(lineStart, lineEnd - lineStart);
        if (line.find("Material - Texture path = ") != std::string_view::npos
            && line.find('/') != std::string_view::npos) {
            return false;
        }
        lineStart = lineEnd + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    VostrelFuzz::enterSandbox(argc, argv);
    // Seeds name this texture.
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!image || SDL_FillRect(image, nullptr, 0xff00ff00) != 0 || SDL_SaveBMP(image, "texture.bmp") != 0) {
        std::abort();
    }
    SDL_FreeSurface(image);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    auto text = std::make_shared<std::string>(reinterpret_cast<const char*>(data), size);
    if (!texturePathsStayInSandbox(*text)) {
        return -1;
    }
    try {
        PelmoModel().deserializeFromString(text, std::make_shared<MaterialLibrary>());
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
