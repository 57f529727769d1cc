#pragma once

#include <compare>
#include <cstdint>

namespace VoxmereScene {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
    friend auto operator<=>(const Color&, const Color&) = default;

    // 0xRRGGBB, a key for maps of colours.
    std::uint32_t rgb() const { return (std::uint32_t { red } << 16) | (std::uint32_t { green } << 8) | blue; }
};

} // namespace VoxmereScene
