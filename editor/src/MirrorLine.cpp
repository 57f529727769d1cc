#include <Voxmere/MirrorLine.h>

#include <Voxmere/DrawnObjectBuilder.h>
#include <Voxmere/placeInScene.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

#include <cmath>

namespace Voxmere {

namespace {

    constexpr float halfWidth = 0.06f;
    // Over the grid's lines, which lie on the ground itself.
    constexpr float lift = 0.01f;

    // A flat strip from -reach to reach along x or z, centred on the other axis; seen from above and below.
    std::shared_ptr<VostrelCore::Object> makeStrip(bool alongX, const char* instanceIdentifier)
    {
        DrawnObjectBuilder writer;
        const float reach = MirrorLine::reach;
        const float corners[4][2]
            = { { -reach, -halfWidth }, { reach, -halfWidth }, { reach, halfWidth }, { -reach, halfWidth } };
        constexpr float textureCoordinates[4][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } };
        for (int corner = 0; corner < 4; corner++) {
            const float along = corners[corner][0];
            const float across = corners[corner][1];
            // The corners are written as along and across, then swapped for a strip along z:
            // corner 0 becomes x = -0.06, z = -reach there.
            writer.putVertex(alongX ? along : across, lift, alongX ? across : along, textureCoordinates[corner][0],
                             textureCoordinates[corner][1]);
        }
        writer.putTriangle(0, 1, 2);
        writer.putTriangle(0, 2, 3);
        // The same two triangles with the opposite winding, so that back-face culling still leaves
        // one pair in view from either side.
        writer.putTriangle(0, 2, 1);
        writer.putTriangle(0, 3, 2);
        auto strip = writer.makeObject("Mirror Line", instanceIdentifier, 4, 4);
        auto skybox = std::make_shared<VostrelCore::Object>();
        skybox->setClassIdentifier(std::make_shared<std::string>(DrovikConstComponentsFlagSkybox));
        skybox->setInstanceIdentifier(std::make_shared<std::string>(DrovikConstComponentsFlagSkybox));
        strip->addComponent(skybox);
        auto material = DrovikUtils::getObjectSurfaceMaterial(strip)->material;
        SDL_FillRect(material->surface, nullptr, SDL_MapRGBA(material->surface->format, 255, 150, 0, SDL_ALPHA_OPAQUE));
        material->needsTextureUpdate = true;
        return strip;
    }

} // namespace

MirrorLine::MirrorLine(VostrelCore::Utils::SharedNotNullPointer<DrovikObjectsContext> objectsContext)
    : objectsContext(objectsContext.sharedPointer())
{
}

void MirrorLine::show(const std::optional<VoxmereEditing::Mirror>& mirror, const DrovikVector& cameraPosition,
                      float ground)
{
    const bool acrossX = mirror && mirror->axis() == VoxmereEditing::MirrorAxis::x;
    std::shared_ptr<VostrelCore::Object> wanted;
    if (mirror) {
        auto& strip = acrossX ? alongZ : alongX;
        if (!strip) {
            strip = makeStrip(!acrossX, acrossX ? "mirror line along z" : "mirror line along x");
        }
        wanted = strip;
    }
    if (shown && shown != wanted) {
        objectsContext->removeObject(shown);
        shown = nullptr;
    }
    if (!wanted) {
        return;
    }
    const float middle = static_cast<float>(mirror->position());
    const float x = acrossX ? middle : std::floor(cameraPosition.x);
    const float z = acrossX ? std::floor(cameraPosition.z) : middle;
    placeInScene(*objectsContext, wanted, shown != nullptr, x, ground, z);
    shown = wanted;
}

} // namespace Voxmere
