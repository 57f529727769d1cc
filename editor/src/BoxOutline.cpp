/*
 * Shows the marked box as an outline of bars in the scene. The object is built for one size and
 * reused while the box only moves; a new size means a new object. The inScene flag records whether
 * the context holds the current outline, and each add or remove must keep it true to that.
 */
#include <Voxmere/BoxOutline.h>

#include <Voxmere/CellOutlineBuilder.h>
#include <Voxmere/CursorLook.h>
#include <Voxmere/placeInScene.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

namespace Voxmere {

namespace {

    // The bars stand just clear of the cubes at the box's edges, so that they stay in view beside them.
    constexpr float inner = 0.02f;
    constexpr float outer = 0.07f;

    // For a box of one cell the arm is 2 * 3 = 6, and twice that exceeds the bar's length of 1.14,
    // so the builder makes one bar per edge.
    std::shared_ptr<VostrelCore::Object> makeOutline(const std::array<float, 3>& size)
    {
        // Arms longer than any edge make whole bars.
        auto outline
            = CellOutlineBuilder::makeOutline("box outline", inner, outer, 2 * (size[0] + size[1] + size[2]), size);
        auto material = DrovikUtils::getObjectSurfaceMaterial(outline)->material;
        SDL_Surface* surface = material->surface;
        const auto& color = CursorLook::lightLineColor;
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGBA(surface->format, static_cast<Uint8>(color.red), static_cast<Uint8>(color.green),
                                 static_cast<Uint8>(color.blue), SDL_ALPHA_OPAQUE));
        material->needsTextureUpdate = true;
        return outline;
    }

} // namespace

BoxOutline::BoxOutline(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext)
    : objectsContext(objectsContext.sharedPointer())
{
}

void BoxOutline::show(const std::optional<VoxmereEditing::Box>& box)
{
    if (!box) {
        if (inScene) {
            objectsContext->removeObject(outline);
            inScene = false;
        }
        return;
    }
    const std::array<float, 3> size { static_cast<float>(box->width()), static_cast<float>(box->height()),
                                      static_cast<float>(box->depth()) };
    // Comparing floats exactly works here, since both sides are converted from the box's
    // dimensions in the same way.
    if (!outline || size != outlineSize) {
        if (inScene) {
            // The old outline has to leave the context before the pointer is replaced, or it could
            // no longer be removed.
            objectsContext->removeObject(outline);
            inScene = false;
        }
        outline = makeOutline(size);
        outlineSize = size;
    }
    const auto& lowest = box->lowest();
    placeInScene(*objectsContext, outline, inScene, static_cast<float>(lowest.x), static_cast<float>(lowest.y),
                 static_cast<float>(lowest.z));
    inScene = true;
}

} // namespace Voxmere
