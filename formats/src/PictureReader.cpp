#include <VoxmereFormats/PictureReader.h>

#include "PngCodec.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <cstdint>
#include <string>

namespace VoxmereFormats {

namespace {

    constexpr std::uint8_t opaqueEnough = 128;
    // As many as a full .vox model of 256 cubes a side: a whole picture of the largest size, one deep.
    constexpr std::int64_t cubeLimit = std::int64_t { 1 } << 24;

    const std::uint8_t* pixelAt(const RgbaPicture& picture, int row, int column)
    {
        return picture.pixels.data() + 4 * (static_cast<std::size_t>(row) * picture.width + column);
    }

} // namespace

SceneReading PictureReader::read(std::string_view bytes, int depth)
{
    if (depth < 1 || depth > deepest) {
        VostrelCore::Utils::throwRuntimeException("a pixel is from 1 to " + std::to_string(deepest)
                                                  + " cells deep, not " + std::to_string(depth));
    }
    const RgbaPicture picture = PngCodec::decode(bytes);
    std::int64_t opaque = 0;
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) {
        opaque += picture.pixels[alpha] >= opaqueEnough;
    }
    if (opaque * depth > cubeLimit) {
        VostrelCore::Utils::throwRuntimeException(std::to_string(opaque) + " pixels " + std::to_string(depth)
                                                  + " cells deep make " + std::to_string(opaque * depth)
                                                  + " cubes, and a picture makes at most " + std::to_string(cubeLimit));
    }
    SceneReading reading;
    for (int row = 0; row < picture.height; row++) {
        const int y = picture.height - 1 - row;
        for (int x = 0; x < picture.width; x++) {
            const std::uint8_t* pixel = pixelAt(picture, row, x);
            if (pixel[3] < opaqueEnough) {
                continue;
            }
            for (int z = 0; z > -depth; z--) {
                reading.scene.place({ { x, y, z }, { pixel[0], pixel[1], pixel[2] } });
            }
        }
    }
    return reading;
}

std::string PictureReader::screen(std::uintmax_t, std::string_view start) { return PngCodec::screen(start); }

} // namespace VoxmereFormats
