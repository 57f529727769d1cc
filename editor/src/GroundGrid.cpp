#include <Voxmere/GroundGrid.h>

#include <Voxmere/DrawnObjectBuilder.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace Voxmere {

namespace {

    constexpr float lineWidth = 0.04f;
    constexpr int textureSize = 128;
    // The brightness of a line under the camera; it falls to nothing at the grid's reach.
    constexpr float nearestGrey = 120;

    // The texture maps the whole grid, so every line takes the fade of where it lies.
    void putLine(DrawnObjectBuilder& writer, float fromX, float fromZ, float toX, float toZ)
    {
        const float reach = GroundGrid::reach;
        // A line is widened across its direction only: equal X at both ends means it runs along Z
        // and gets its width in X.
        const float halfX = fromX == toX ? lineWidth / 2 : 0;
        const float halfZ = fromZ == toZ ? lineWidth / 2 : 0;
        const float corners[4][2] = { { fromX - halfX, fromZ - halfZ },
                                      { fromX + halfX, fromZ + halfZ },
                                      { toX + halfX, toZ + halfZ },
                                      { toX - halfX, toZ - halfZ } };
        // All lines share one builder, so the triangle indices have to start at the vertices
        // already written.
        const int first = writer.verticesCount();
        for (const auto& corner : corners) {
            // Maps -reach to 0 and reach to 1, so the grid's centre takes the middle of the
            // texture, where the fade is brightest.
            writer.putVertex(corner[0], 0, corner[1], (corner[0] + reach) / (2 * reach),
                             (corner[1] + reach) / (2 * reach));
        }
        // Both windings: seen from above and from below.
        writer.putTriangle(first, first + 1, first + 2);
        writer.putTriangle(first, first + 2, first + 3);
        writer.putTriangle(first, first + 2, first + 1);
        writer.putTriangle(first, first + 3, first + 2);
    }

    void paintFade(const std::shared_ptr<VostrelCore::Object>& grid)
    {
        auto material = DrovikUtils::getObjectSurfaceMaterial(grid)->material;
        SDL_Surface* surface = material->surface;
        for (int row = 0; row < surface->h; row++) {
            // Writing whole Uint32 values needs a surface with four bytes per pixel.
            auto* pixels = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch);
            for (int column = 0; column < surface->w; column++) {
                // Uses pixel centres scaled to the range -1 to 1: of 128 columns the first gives
                // about -0.992 and the last 0.992.
                const float dx = (column + 0.5f) / surface->w * 2 - 1;
                const float dz = (row + 0.5f) / surface->h * 2 - 1;
                // Toward the corners the distance exceeds 1, and the clamp keeps those pixels
                // black; without it the squaring below would brighten them again.
                const float nearness = std::max(0.0f, 1 - std::sqrt(dx * dx + dz * dz));
                // Squaring makes the fade steeper near the camera: halfway out, nearness 0.5 gives
                // 120 * 0.25 = 30.
                const auto grey = static_cast<Uint8>(std::lround(nearestGrey * nearness * nearness));
                pixels[column] = SDL_MapRGBA(surface->format, grey, grey, grey, SDL_ALPHA_OPAQUE);
            }
        }
        material->needsTextureUpdate = true;
    }

    std::shared_ptr<VostrelCore::Object> makeGrid()
    {
        DrawnObjectBuilder writer;
        const float reach = GroundGrid::reach;
        for (int line = -GroundGrid::reach; line <= GroundGrid::reach; line++) {
            putLine(writer, -reach, static_cast<float>(line), reach, static_cast<float>(line));
            putLine(writer, static_cast<float>(line), -reach, static_cast<float>(line), reach);
        }
        // Drawn with the scene and its depth: cubes above the plane hide the lines behind them, and the lines cross in
        // front of what stands below it, such as a cursor under the ground.
        auto grid = writer.makeObject("Ground Grid", "ground grid", textureSize, textureSize);
        paintFade(grid);
        return grid;
    }

} // namespace

GroundGrid::GroundGrid(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext)
    : grid(makeGrid())
    , objectsContext(objectsContext.sharedPointer())
{
    DrovikUtils::getObjectPosition(grid)->y = static_cast<float>(highestPlane);
    this->objectsContext->addObject(grid);
}

void GroundGrid::follow(const DrovikVector& cameraPosition, const VoxmereScene::Scene& scene)
{
    auto position = DrovikUtils::getObjectPosition(grid);
    const float x = std::floor(cameraPosition.x);
    const float z = std::floor(cameraPosition.z);
    const auto y = static_cast<float>(planeHeight(scene));
    if (position->x == x && position->y == y && position->z == z) {
        return;
    }
    position->x = x;
    position->y = y;
    position->z = z;
    if (shown) {
        objectsContext->updateObject(grid);
    }
}

int GroundGrid::planeHeight(const VoxmereScene::Scene& scene)
{
    return std::min(highestPlane, scene.lowestY().value_or(highestPlane));
}

void GroundGrid::toggle()
{
    shown = !shown;
    if (shown) {
        objectsContext->addObject(grid);
    } else {
        objectsContext->removeObject(grid);
    }
}

} // namespace Voxmere
