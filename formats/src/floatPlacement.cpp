#include "floatPlacement.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <cstdint>

namespace VoxmereFormats {

namespace {

    // Every integer up to here is a float exactly.
    constexpr std::int64_t exactLimit = std::int64_t { 1 } << 24;

} // namespace

FloatPlacement floatPlacement(const VoxmereScene::Scene& scene, std::string_view format)
{
    FloatPlacement placement;
    const auto bounds = scene.bounds();
    if (!bounds) {
        return placement;
    }
    // A cube's far corner is one past its cell.
    const std::array<std::int64_t, 3> lowest { bounds->lowest.x, bounds->lowest.y, bounds->lowest.z };
    const std::array<std::int64_t, 3> highest { std::int64_t { bounds->highest.x } + 1,
                                                std::int64_t { bounds->highest.y } + 1,
                                                std::int64_t { bounds->highest.z } + 1 };
    bool inPlace = true;
    for (std::size_t axis = 0; axis < 3; axis++) {
        if (highest[axis] - lowest[axis] > exactLimit) {
            VostrelCore::Utils::throwRuntimeException(
                "the scene's cubes are " + std::to_string(highest[axis] - lowest[axis]) + " cells apart, and "
                + std::string(format) + " holds no more than " + std::to_string(exactLimit) + " exactly");
        }
        inPlace = inPlace && lowest[axis] >= -exactLimit && highest[axis] <= exactLimit;
    }
    if (inPlace) {
        return placement;
    }
    for (std::size_t axis = 0; axis < 3; axis++) {
        placement.shift[axis] = -lowest[axis];
    }
    placement.notes.push_back(std::string(format) + " holds corners up to " + std::to_string(exactLimit)
                              + " exactly: the figure is moved by " + std::to_string(placement.shift[0]) + ","
                              + std::to_string(placement.shift[1]) + "," + std::to_string(placement.shift[2])
                              + " so that its lowest corner is at 0,0,0");
    return placement;
}

} // namespace VoxmereFormats
