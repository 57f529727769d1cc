#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

// Pixels of four bytes each, red, green, blue and alpha, row after row from the top.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// PNG files to pixels and back, through SDL_image, which every build of the program has.
class PngCodec {
public:
    // Sides beyond this are refused before any pixel is decoded: such a picture is past any figure's size.
    static constexpr long long largestSide = 4096;

    // Why bytes that start so cannot be a picture to read; empty when they may be one.
    static std::string screen(std::string_view start);
    // Throws when the bytes are no readable PNG or screen() refuses them.
    static RgbaPicture decode(std::string_view bytes);
    // Throws when the picture cannot be encoded.
    static std::string encode(const RgbaPicture& picture);
};

} // namespace VoxmereFormats
