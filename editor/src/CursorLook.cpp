#include <Voxmere/CursorLook.h>

#include <Voxmere/CellOutlineBuilder.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

namespace Voxmere {

namespace {

    bool isBlack(const VoxmereScene::Color& color) { return color.red == 0 && color.green == 0 && color.blue == 0; }

    // By the eye's weights of the three.
    bool isLight(const VoxmereScene::Color& color)
    {
        return 299 * color.red + 587 * color.green + 114 * color.blue >= 128 * 1000;
    }

    // Fills the object's texture with the colour, opaque or transparent, unless it holds that already.
    void paint(const std::shared_ptr<VostrelCore::Object>& object, const VoxmereScene::Color& color, bool visible)
    {
        auto material = DrovikUtils::getObjectSurfaceMaterial(object)->material;
        SDL_Surface* surface = material->surface;
        const Uint32 wanted
            = SDL_MapRGBA(surface->format, static_cast<Uint8>(color.red), static_cast<Uint8>(color.green),
                          static_cast<Uint8>(color.blue), visible ? SDL_ALPHA_OPAQUE : SDL_ALPHA_TRANSPARENT);
        // The first pixel speaks for all, because the surface is filled with one colour at a time;
        // this needs pixels of four bytes. A match spares the fill and the texture update.
        if (*static_cast<const Uint32*>(surface->pixels) == wanted) {
            return;
        }
        SDL_FillRect(surface, nullptr, wanted);
        material->needsTextureUpdate = true;
    }

} // namespace

CursorLook::CursorLook(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext,
                       VostrelCore::Utils::SharedNotNullPointer<VostrelCore::Object> cursorCube, bool framesEveryColor)
    : objectsContext(objectsContext.sharedPointer())
    , cursorCube(cursorCube.sharedPointer())
    , framesEveryColor(framesEveryColor)
{
}

void CursorLook::show(bool cellTaken, const VoxmereScene::Color& color)
{
    const VoxmereScene::Color lineColor = isBlack(color) ? lightLineColor : color;
    paint(cursorCube, color, !cellTaken);
    showOutline(cage, cellTaken, lineColor);
    showOutline(edges, !cellTaken && (framesEveryColor || isBlack(color)),
                isLight(color) ? darkLineColor : lightLineColor);
}

void CursorLook::showOutline(Outline& outline, bool shown, const VoxmereScene::Color& color)
{
    const bool isNew = !outline.object;
    if (isNew) {
        // An outline is made when it is first needed, not before.
        if (!shown) {
            return;
        }
        outline.object
            = CellOutlineBuilder::makeOutline(outline.instanceIdentifier, outline.inner, outline.outer, outline.arm);
    }
    // A hidden outline stays among the objects and is merely painted transparent, so its position
    // can wait until it shows again.
    paint(outline.object, color, shown);
    if (!shown) {
        return;
    }
    auto cursor = DrovikUtils::getObjectPosition(cursorCube);
    auto position = DrovikUtils::getObjectPosition(outline.object);
    position->x = cursor->x;
    position->y = cursor->y;
    position->z = cursor->z;
    // Added after it has its position, so it does not enter the context at the origin.
    if (isNew) {
        objectsContext->addObject(outline.object);
    } else {
        objectsContext->updateObject(outline.object);
    }
}

} // namespace Voxmere
