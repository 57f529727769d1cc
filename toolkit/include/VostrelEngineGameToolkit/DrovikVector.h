#pragma once

#include <VostrelCore/Object.h>

#include <glm/vec3.hpp>

#include <memory>

// Three floats: the component of position, rotation (angles about x, y and z), scale and speed.
class DrovikVector : public VostrelCore::Object {
public:
    // No identifiers.
    static std::shared_ptr<DrovikVector> vectorXYZ(float x, float y, float z);

    // Same values and the same identifier strings, new UUID.
    std::shared_ptr<DrovikVector> copy();
    // Takes x, y and z of the other vector; the identifiers stay.
    void populate(std::shared_ptr<DrovikVector> other);
    glm::vec3 vec3();
    // The tile of 64 units that x (or y) lies in, truncated toward zero.
    int getTileX();
    int getTileY();

    float x = 0;
    float y = 0;
    float z = 0;
};
