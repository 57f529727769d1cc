#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class PelmoMesh;

namespace Pelmo {

// The sides of a mesh that is a closed box, as its vertices belong to them: a side buried in a block of boxes
// of the same size need not be drawn.
class MeshBoxSides {
public:
    // Sides in the order -x, +x, -y, +y, -z, +z.
    static constexpr int kSides = 6;
    static int axisOf(int side) { return side / 2; }
    // +1 for the side facing the positive axis, -1 for the other.
    static int signOf(int side) { return side % 2 == 0 ? -1 : 1; }

    // None unless every side of the bounding box of the packed vertices, as a static mesh draws them, is one
    // rectangle of two triangles facing out, no triangle lies elsewhere and no vertex serves two sides.
    static std::optional<MeshBoxSides> of(const PelmoMesh& mesh);

    // The side of each packed vertex; -1 for a vertex no triangle uses.
    std::vector<std::int8_t> vertexSides;
    // The corner of the lowest x, y and z, and the edge lengths along them.
    std::array<float, 3> low {};
    std::array<float, 3> size {};
};

} // namespace Pelmo
