#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace VoxmereScene {

// Where the view stands and where it looks, and how it projects: the value that the view's controllers move
// and that the drawing, the cursor and the aim read. Angles are degrees; a yaw of -90 and a pitch of 0 look
// along +x, a greater yaw turns left and a greater pitch looks down.
class Camera {
public:
    struct Ray {
        glm::vec3 from;
        // Of unit length.
        glm::vec3 direction;
    };

    // The pitch stays within this, so that the view never looks straight up or down.
    static constexpr float pitchLimit = 89;
    // The vertical field of view as the renderer's perspective takes it: 45 radians, not degrees, on which every
    // drawn frame depends.
    static constexpr float fieldOfView = 45;
    static constexpr float nearPlane = 0.001f;
    static constexpr float farPlane = 200;

    // The unit vector a view of these angles looks along.
    static glm::vec3 frontOf(float yaw, float pitch);

    glm::vec3 front() const { return frontOf(yaw, pitch); }
    // Level, of unit length, to the right of the view.
    glm::vec3 right() const;
    // Right and forward follow the view (forward with its pitch), up is the world's y axis.
    void move(float rightBy, float upBy, float forwardBy);
    // The pitch is kept within the limit.
    void turn(float yawBy, float pitchBy);

    glm::mat4 view() const;
    static glm::mat4 projection(float aspect);
    // The line of sight through a point of a window of that many pixels, (0, 0) its top left corner and
    // (width, height) its bottom right: a pixel's centre is half a pixel in.
    Ray rayThroughPixel(float x, float y, int width, int height) const;

    glm::vec3 position { 0, 0, 0 };
    float yaw = -90;
    float pitch = 0;
};

} // namespace VoxmereScene
