#pragma once

#include <Pelmo/PelmoObject.h>

// The object whose matrix is the view of every frame; its rotation is in degrees.
class PelmoCamera : public PelmoObject {
public:
    PelmoCamera();

    // Look-at from the position along yaw and pitch turned by the x and y of the rotation.
    glm::mat4 matrix() override;

    // Degrees.
    float yaw = -90;
    float pitch = 0;
};
