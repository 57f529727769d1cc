#pragma once

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/Object.h>

#include <memory>

namespace Voxmere {

// Moves the object to (x, y, z) and adds it to the context when it is not in the scene yet; one that is there
// already is updated only if it moved, so that a mark left where it was costs the renderer nothing.
void placeInScene(DrovikObjectsContext& objectsContext, const std::shared_ptr<VostrelCore::Object>& object,
                  bool inScene, float x, float y, float z);

} // namespace Voxmere
