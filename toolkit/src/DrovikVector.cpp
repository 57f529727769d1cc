/*
 * Implements a three-float vector that is also a component with identifiers. copy() carries the
 * identifiers along, while populate() takes only the coordinates and leaves the target's identity
 * alone.
 */
#include <VostrelEngineGameToolkit/DrovikVector.h>

namespace {

constexpr float tileSize = 0.015625f; // one sixty-fourth

} // namespace

std::shared_ptr<DrovikVector> DrovikVector::vectorXYZ(float x, float y, float z)
{
    auto vector = std::make_shared<DrovikVector>();
    vector->x = x;
    vector->y = y;
    vector->z = z;
    return vector;
}

std::shared_ptr<DrovikVector> DrovikVector::copy()
{
    auto vector = vectorXYZ(x, y, z);
    vector->setClassIdentifier(getClassIdentifier());
    vector->setInstanceIdentifier(getInstanceIdentifier());
    return vector;
}

void DrovikVector::populate(std::shared_ptr<DrovikVector> other)
{
    x = other->x;
    y = other->y;
    z = other->z;
}

glm::vec3 DrovikVector::vec3() { return glm::vec3(x, y, z); }

// Divides by 64 and drops the fraction toward zero: 130 gives 2, and -32 gives 0, the same tile as
// 32.
int DrovikVector::getTileX() { return static_cast<int>(x * tileSize); }

int DrovikVector::getTileY() { return static_cast<int>(y * tileSize); }
