#include <Voxmere/CellOutlineBuilder.h>

#include <Voxmere/DrawnObjectBuilder.h>

#include <array>
#include <utility>
#include <vector>

namespace Voxmere {

namespace {

    using Point = std::array<float, 3>;

    // Four corners counter-clockwise seen from outside, then two triangles, for the face of the box that looks
    // along `axis`, towards the high side or the low one.
    void putBoxFace(DrawnObjectBuilder& writer, const Point& low, const Point& high, int axis, bool highSide)
    {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // (u, v) runs counter-clockwise round the axis; the low side is seen from the other way.
        std::array<std::array<float, 2>, 4> around {
            { { low[u], low[v] }, { high[u], low[v] }, { high[u], high[v] }, { low[u], high[v] } }
        };
        if (!highSide) {
            std::swap(around[1], around[3]);
        }
        constexpr float textureCoordinates[4][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
        const int first = writer.verticesCount();
        for (int corner = 0; corner < 4; corner++) {
            Point point;
            point[axis] = highSide ? high[axis] : low[axis];
            point[u] = around[corner][0];
            point[v] = around[corner][1];
            writer.putVertex(point[0], point[1], point[2], textureCoordinates[corner][0],
                             textureCoordinates[corner][1]);
        }
        writer.putTriangle(first, first + 1, first + 2);
        writer.putTriangle(first, first + 2, first + 3);
    }

    void putBox(DrawnObjectBuilder& writer, const Point& low, const Point& high)
    {
        for (int axis = 0; axis < 3; axis++) {
            putBoxFace(writer, low, high, axis, false);
            putBoxFace(writer, low, high, axis, true);
        }
    }

} // namespace

std::shared_ptr<VostrelCore::Object> CellOutlineBuilder::makeOutline(const std::string& instanceIdentifier, float inner,
                                                                     float outer, float arm,
                                                                     const std::array<float, 3>& size)
{
    DrawnObjectBuilder writer;
    // The band beyond each of the box's two faces on an axis.
    const auto bands = [&](int axis) {
        return std::array<std::array<float, 2>, 2> { { { -outer, -inner },
                                                       { size[axis] + inner, size[axis] + outer } } };
    };
    for (int axis = 0; axis < 3; axis++) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // Along an edge: one bar, or an arm from each corner when the arms do not meet.
        std::vector<std::array<float, 2>> pieces { { -outer, size[axis] + outer } };
        if (2 * arm < size[axis] + 2 * outer) {
            pieces = { { -outer, -outer + arm }, { size[axis] + outer - arm, size[axis] + outer } };
        }
        for (const auto& piece : pieces) {
            for (const auto& uBand : bands(u)) {
                for (const auto& vBand : bands(v)) {
                    Point low;
                    Point high;
                    low[axis] = piece[0];
                    high[axis] = piece[1];
                    low[u] = uBand[0];
                    high[u] = uBand[1];
                    low[v] = vBand[0];
                    high[v] = vBand[1];
                    putBox(writer, low, high);
                }
            }
        }
    }
    return writer.makeObject("Cursor Outline", instanceIdentifier, 64, 64);
}

} // namespace Voxmere
