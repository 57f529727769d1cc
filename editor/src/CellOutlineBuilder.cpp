#include <Voxmere/CellOutlineBuilder.h>

#include <Voxmere/CubeBuilder.h>

#include <VostrelEngineGameToolkit/Factory.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <array>
#include <utility>
#include <vector>

namespace Voxmere {

using VostrelEngine::GameToolkit::Factory;

namespace {

using Point = std::array<float, 3>;

// Four corners counter-clockwise seen from outside, then two triangles, for the face of the box that looks
// along `axis`, towards the high side or the low one.
void putBoxFace(CubeBuilder& writer, const Point& low, const Point& high, int axis, bool highSide)
{
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    // (u, v) runs counter-clockwise round the axis; the low side is seen from the other way.
    std::array<std::array<float, 2>, 4> around { { { low[u], low[v] }, { high[u], low[v] }, { high[u], high[v] },
                                                   { low[u], high[v] } } };
    if (!highSide) {
        std::swap(around[1], around[3]);
    }
    constexpr float textureCoordinates[4][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
    const int first = writer.modelComponent->verticesCount;
    for (int corner = 0; corner < 4; corner++) {
        Point point;
        point[axis] = highSide ? high[axis] : low[axis];
        point[u] = around[corner][0];
        point[v] = around[corner][1];
        writer.putDotAtXYZ(point[0], point[1], point[2], textureCoordinates[corner][0], textureCoordinates[corner][1]);
    }
    writer.putIndexes(first, first + 1, first + 2);
    writer.putIndexes(first, first + 2, first + 3);
}

void putBox(CubeBuilder& writer, const Point& low, const Point& high)
{
    for (int axis = 0; axis < 3; axis++) {
        putBoxFace(writer, low, high, axis, false);
        putBoxFace(writer, low, high, axis, true);
    }
}

} // namespace

std::shared_ptr<VostrelCore::Object> CellOutlineBuilder::makeOutline(const std::string& instanceIdentifier,
                                                                     float inner, float outer, float arm)
{
    CubeBuilder writer;
    writer.modelComponent = Factory::makeSerializedModel();
    writer.modelComponent->append(std::make_shared<std::string>(
        "Vostrel Graphics Library Model @ Orvane\nModel version = Mossquill (1.0)\nMesh"));
    // The band beyond each of the cell's two faces on an axis.
    const std::array<std::array<float, 2>, 2> bands { { { -outer, -inner }, { 1 + inner, 1 + outer } } };
    // Along an edge: one bar, or an arm from each corner when the arms do not meet.
    std::vector<std::array<float, 2>> pieces { { -outer, 1 + outer } };
    if (2 * arm < 1 + 2 * outer) {
        pieces = { { -outer, -outer + arm }, { 1 + outer - arm, 1 + outer } };
    }
    for (int axis = 0; axis < 3; axis++) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const auto& piece : pieces) {
            for (const auto& uBand : bands) {
                for (const auto& vBand : bands) {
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
    writer.modelComponent->append(std::make_shared<std::string>("\nMaterial - Texture path = <No Path>"));

    auto outline = std::make_shared<VostrelCore::Object>();
    outline->setClassIdentifier(std::make_shared<std::string>("Cursor Outline"));
    outline->setInstanceIdentifier(std::make_shared<std::string>(instanceIdentifier));
    outline->addComponent(writer.modelComponent);
    auto surfaceMaterial = Factory::makeSurfaceMaterial(64, 64);
    SDL_Surface* surface = surfaceMaterial->material ? surfaceMaterial->material->surface : nullptr;
    if (surface == nullptr) {
        VostrelCore::Utils::throwRuntimeException("Surface inside of SurfaceMaterial is nullptr");
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    outline->addComponent(surfaceMaterial);
    outline->addComponent(Factory::makePosition(0, 0, 0));
    outline->addComponent(Factory::makeRotation(0, 0, 0));
    outline->addComponent(Factory::makeScale(1, 1, 1));
    outline->addComponent(Factory::makeBrightness(1));
    return outline;
}

} // namespace Voxmere
