#pragma once

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/Object.h>

#include <memory>
#include <array>

namespace VoxmereTesting {

// An object's position as x, y and z, to be compared in one expectation.
inline std::array<float, 3> positionOf(const std::shared_ptr<VostrelCore::Object>& object)
{
    auto position = DrovikUtils::getObjectPosition(object);
    return { position->x, position->y, position->z };
}

} // namespace VoxmereTesting
