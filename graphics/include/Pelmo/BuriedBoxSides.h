#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Pelmo {

// Finds the sides of equal boxes on one lattice that lie inside a block of them without touching its surface.
// Such a side is at least a box's edge behind every side that can be seen, so the depth test never lets it
// win, however it rounds; only a sample that falls through the crack that rounding leaves between two
// neighbouring faces of the surface may meet it (a pixel now and then in a view). A side that is merely covered
// by its neighbour is kept: where it meets the surface, at the block's edges, the depth test lets it show
// through all along the edge.
class BuriedBoxSides {
public:
    struct Box {
        float translation[3];
        // Moved and scaled by positive factors, not turned.
        float scale[3];
        bool aligned = false;
        // Drawn opaque and whole, so that it hides what stands behind it.
        bool covers = false;
    };

    // One mask a box, bit n for side n (-x, +x, -y, +y, -z, +z): set for a side between two covering boxes
    // whose rings of eight neighbours across the side's axis, edge and corner ones, are covering boxes too. The
    // boxes of the first aligned covering one's scale, at whole multiples of its edges from it, are on the
    // lattice; the others keep every side.
    static std::vector<std::uint8_t> find(const std::vector<Box>& boxes, const std::array<float, 3>& size);
};

} // namespace Pelmo
