#include <Voxmere/AimMark.h>

#include <Voxmere/CellOutlineBuilder.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

#include <string>

namespace Voxmere {

namespace {

    // The outline's bars reach from a little inside the face's edges to further outside them.
    constexpr float inner = -0.04f;
    constexpr float outer = 0.07f;
    // Across the face the outline is squeezed to this depth, and stands this far off it.
    constexpr float depth = 0.02f;
    constexpr float clearance = 0.01f;

} // namespace

AimMark::AimMark(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext)
    : objectsContext(objectsContext.sharedPointer())
{
}

void AimMark::show(const std::optional<VoxmereEditing::Aim::Target>& target)
{
    if (!target || !target->cube) {
        hide();
        return;
    }
    const VoxmereScene::Cell& cube = *target->cube;
    const int from[3] = { cube.x, cube.y, cube.z };
    const int to[3] = { target->freeCell.x, target->freeCell.y, target->freeCell.z };
    int axis = 0;
    while (axis < 2 && from[axis] == to[axis]) {
        axis++;
    }
    auto outline = outlineAcross(axis);
    if (shown && shown != outline) {
        hide();
    }
    auto position = DrovikUtils::getObjectPosition(outline);
    float corner[3] = { static_cast<float>(from[0]), static_cast<float>(from[1]), static_cast<float>(from[2]) };
    corner[axis] += to[axis] > from[axis] ? 1 + clearance : -clearance - depth;
    position->x = corner[0];
    position->y = corner[1];
    position->z = corner[2];
    if (shown) {
        objectsContext->updateObject(outline);
    } else {
        objectsContext->addObject(outline);
        shown = outline;
    }
}

void AimMark::hide()
{
    if (shown) {
        objectsContext->removeObject(shown);
        shown = nullptr;
    }
}

// The scale is read when the object joins the scene, so each axis keeps an outline of its own.
std::shared_ptr<VostrelCore::Object> AimMark::outlineAcross(int axis)
{
    auto& outline = outlines[static_cast<std::size_t>(axis)];
    if (!outline) {
        outline = CellOutlineBuilder::makeOutline("aim mark " + std::string(1, static_cast<char>('x' + axis)), inner,
                                                  outer, 1);
        auto scale = DrovikUtils::getObjectScale(outline);
        (axis == 0 ? scale->x : axis == 1 ? scale->y : scale->z) = depth;
        auto material = DrovikUtils::getObjectSurfaceMaterial(outline)->material;
        SDL_FillRect(material->surface, nullptr,
                     SDL_MapRGBA(material->surface->format, red, green, blue, SDL_ALPHA_OPAQUE));
        material->needsTextureUpdate = true;
    }
    return outline;
}

} // namespace Voxmere
