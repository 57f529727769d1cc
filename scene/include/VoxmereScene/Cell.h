#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace VoxmereScene {

// A float position holds every cell up to here exactly, so the editor places no cube beyond it.
constexpr std::int64_t cellLimit = 16777216;

// One grid cell; a cube fills the unit box from (x, y, z) to (x + 1, y + 1, z + 1), y up.
struct Cell {
    int x = 0;
    int y = 0;
    int z = 0;

    friend bool operator==(const Cell&, const Cell&) = default;
    friend auto operator<=>(const Cell&, const Cell&) = default;
};

struct CellHash {
    std::size_t operator()(const Cell& cell) const
    {
        const auto bits = [](int value) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(value)); };
        return std::hash<std::uint64_t> {}((bits(cell.x) * 0x9E3779B97F4A7C15ull) ^ (bits(cell.y) << 21)
                                           ^ (bits(cell.z) * 0xC2B2AE3D27D4EB4Full));
    }
};

} // namespace VoxmereScene
