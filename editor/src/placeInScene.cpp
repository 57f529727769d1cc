/*
 * Moves an object and tells the context no more than it needs: a new object is added, one already
 * in the scene is updated if a coordinate changed.
 */
#include <Voxmere/placeInScene.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

namespace Voxmere {

void placeInScene(DrovikObjectsContext& objectsContext, const std::shared_ptr<VostrelCore::Object>& object,
                  bool inScene, float x, float y, float z)
{
    auto position = DrovikUtils::getObjectPosition(object);
    // Compared before the new values are written, as afterwards nothing would differ.
    const bool moved = position->x != x || position->y != y || position->z != z;
    position->x = x;
    position->y = y;
    position->z = z;
    if (!inScene) {
        objectsContext.addObject(object);
    } else if (moved) {
        objectsContext.updateObject(object);
    }
}

} // namespace Voxmere
