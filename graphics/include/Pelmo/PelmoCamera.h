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
    // The world is seen shrunk by this about its centre, so that a scene deeper than the view's far plane can be
    // seen whole; the position is in the shrunk world.
    float worldScale = 1;
    glm::vec3 worldCentre { 0, 0, 0 };
};
