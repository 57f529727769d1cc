#pragma once

#include <VoxmereFormats/SceneReading.h>

#include <cstdint>

#include <string>
#include <string_view>

namespace VoxmereFormats {

// A PNG picture as cubes: one for every pixel at least half opaque (alpha 128 and more), in the pixel's colour,
// standing upright in the x-y plane: the bottom row at y = 0, the left column at x = 0, the picture at z = 0.
class PictureReader {
public:
    static constexpr int deepest = 256;

    // depth: cells a pixel takes from z = 0 toward -z, from 1 to deepest, so that the picture stays the front
    // of the figure, which the editor's camera looks at from +z. Throws when the bytes are no readable PNG,
    // the picture is larger than 4096 by 4096 pixels, depth is out of range or the cubes would be more than
    // 16,777,216.
    static SceneReading read(std::string_view bytes, int depth);
    // One cell deep.
    static SceneReading read(std::string_view bytes) { return read(bytes, 1); }
    // Why a file of size bytes that starts so cannot be a picture to read; empty when it may be one.
    static std::string screen(std::uintmax_t size, std::string_view start);
};

} // namespace VoxmereFormats
