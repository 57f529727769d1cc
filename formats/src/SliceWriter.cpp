#include <VoxmereFormats/SliceWriter.h>

#include "PngCodec.h"

#include <VostrelCore/ThrowRuntimeException.h>

namespace VoxmereFormats {

SliceWriting SliceWriter::write(const VoxmereScene::Scene& scene)
{
    const auto bounds = scene.bounds();
    if (!bounds) {
        VostrelCore::Utils::throwRuntimeException("the scene is empty, and slices need at least one cube");
    }
    const long long width = 1LL + bounds->highest.x - bounds->lowest.x;
    const long long depth = 1LL + bounds->highest.z - bounds->lowest.z;
    const long long layers = 1LL + bounds->highest.y - bounds->lowest.y;
    // In floating point: a box of cells far apart overflows the integer product.
    if (static_cast<double>(width) * static_cast<double>(depth) * static_cast<double>(layers) > largestPicture) {
        VostrelCore::Utils::throwRuntimeException(
            "the scene's box is " + std::to_string(width) + " by " + std::to_string(layers) + " by "
            + std::to_string(depth) + " cells, and slices take at most " + std::to_string(largestPicture) + " pixels");
    }
    RgbaPicture picture { static_cast<int>(width), static_cast<int>(depth * layers), {} };
    picture.pixels.resize(4 * static_cast<std::size_t>(width * depth * layers));
    for (const VoxmereScene::Cube& cube : scene.cubes()) {
        const long long row = (cube.cell.y - bounds->lowest.y) * depth + (bounds->highest.z - cube.cell.z);
        std::uint8_t* pixel = picture.pixels.data() + 4 * (row * width + cube.cell.x - bounds->lowest.x);
        pixel[0] = cube.color.red;
        pixel[1] = cube.color.green;
        pixel[2] = cube.color.blue;
        pixel[3] = 255;
    }
    return { PngCodec::encode(picture), static_cast<int>(layers), static_cast<int>(width), static_cast<int>(depth) };
}

} // namespace VoxmereFormats
