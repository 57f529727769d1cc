#include <Pelmo/MeshBoxSides.h>

#include <Pelmo/PelmoMesh.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstddef>

namespace Pelmo {

namespace {

    // Where the static program puts a packed vertex: each bone's weight times the vertex, summed in slot order.
    glm::vec3 drawnPosition(const std::vector<float>& packed, std::size_t vertex)
    {
        const float* at = packed.data() + vertex * PelmoMesh::glVertexCount();
        const glm::vec3 position(at[0], at[1], at[2]);
        return position * at[6] + position * at[8] + position * at[10] + position * at[12];
    }

    struct Bounds {
        glm::vec3 low;
        glm::vec3 high;
    };

    // The side every corner lies on, or -1: a triangle along an edge of the box has no area.
    int sideOf(const std::array<glm::vec3, 3>& corners, const Bounds& bounds)
    {
        int found = -1;
        for (int side = 0; side < MeshBoxSides::kSides; side++) {
            const int axis = MeshBoxSides::axisOf(side);
            const float plane = MeshBoxSides::signOf(side) < 0 ? bounds.low[axis] : bounds.high[axis];
            if (std::all_of(corners.begin(), corners.end(), [&](const glm::vec3& at) { return at[axis] == plane; })) {
                if (found >= 0) {
                    return -1;
                }
                found = side;
            }
        }
        return found;
    }

    // Which corner of the side's rectangle a point is, 0 to 3 by its two other coordinates, or -1 off the corners.
    int cornerOf(const glm::vec3& at, int axis, const Bounds& bounds)
    {
        int corner = 0;
        int bit = 1;
        for (int other = 0; other < 3; other++) {
            if (other == axis) {
                continue;
            }
            if (at[other] == bounds.high[other]) {
                corner |= bit;
            } else if (at[other] != bounds.low[other]) {
                return -1;
            }
            bit <<= 1;
        }
        return corner;
    }

    // Two triangles of rectangle corners cover the rectangle when each leaves out one corner and those two are
    // opposite.
    bool coversSide(const std::vector<std::array<glm::vec3, 3>>& triangles, int side, const Bounds& bounds)
    {
        if (triangles.size() != 2) {
            return false;
        }
        int leftOut[2];
        for (int triangle = 0; triangle < 2; triangle++) {
            int used = 0;
            for (const glm::vec3& at : triangles[triangle]) {
                const int corner = cornerOf(at, MeshBoxSides::axisOf(side), bounds);
                if (corner < 0 || (used & (1 << corner))) {
                    return false;
                }
                used |= 1 << corner;
            }
            leftOut[triangle] = 0xF & ~used;
        }
        // Opposite corners differ in both coordinates: their bits are 0 and 3, or 1 and 2.
        return (leftOut[0] == 1 && leftOut[1] == 8) || (leftOut[0] == 8 && leftOut[1] == 1)
               || (leftOut[0] == 2 && leftOut[1] == 4) || (leftOut[0] == 4 && leftOut[1] == 2);
    }

} // namespace

std::optional<MeshBoxSides> MeshBoxSides::of(const PelmoMesh& mesh)
{
    const auto& indices = mesh.glIndices;
    const std::size_t vertices = mesh.glVertices.size() / PelmoMesh::glVertexCount();
    if (indices.empty() || indices.size() % 3 != 0
        || std::any_of(indices.begin(), indices.end(), [&](std::uint16_t index) { return index >= vertices; })) {
        return std::nullopt;
    }
    Bounds bounds { drawnPosition(mesh.glVertices, indices[0]), drawnPosition(mesh.glVertices, indices[0]) };
    for (std::uint16_t index : indices) {
        const glm::vec3 at = drawnPosition(mesh.glVertices, index);
        bounds.low = glm::min(bounds.low, at);
        bounds.high = glm::max(bounds.high, at);
    }

    MeshBoxSides box;
    box.vertexSides.assign(vertices, -1);
    std::array<std::vector<std::array<glm::vec3, 3>>, kSides> triangles;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const std::array<glm::vec3, 3> corners { drawnPosition(mesh.glVertices, indices[first]),
                                                 drawnPosition(mesh.glVertices, indices[first + 1]),
                                                 drawnPosition(mesh.glVertices, indices[first + 2]) };
        const int side = sideOf(corners, bounds);
        if (side < 0) {
            return std::nullopt;
        }
        // Counter-clockwise seen from outside: the normal points away from the box.
        const glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (normal[axisOf(side)] * float(signOf(side)) <= 0) {
            return std::nullopt;
        }
        triangles[side].push_back(corners);
        for (std::size_t corner = first; corner < first + 3; corner++) {
            std::int8_t& vertexSide = box.vertexSides[indices[corner]];
            if (vertexSide >= 0 && vertexSide != side) {
                return std::nullopt;
            }
            vertexSide = static_cast<std::int8_t>(side);
        }
    }
    for (int side = 0; side < kSides; side++) {
        if (!coversSide(triangles[side], side, bounds)) {
            return std::nullopt;
        }
    }
    for (int axis = 0; axis < 3; axis++) {
        box.low[axis] = bounds.low[axis];
        box.size[axis] = bounds.high[axis] - bounds.low[axis];
    }
    return box;
}

} // namespace Pelmo
