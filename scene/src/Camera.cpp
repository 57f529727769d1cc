#include <VoxmereScene/Camera.h>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace VoxmereScene {

namespace {

    constexpr float degreesToRadians = 0.017453292f;

    // Unnormalised, as the right vector is made from it.
    glm::vec3 looking(float yaw, float pitch)
    {
        const float horizontal = (-90 - yaw) * degreesToRadians;
        const float vertical = (0 - pitch) * degreesToRadians;
        return { std::cos(horizontal) * std::cos(vertical), std::sin(vertical),
                 std::sin(horizontal) * std::cos(vertical) };
    }

} // namespace

glm::vec3 Camera::frontOf(float yaw, float pitch) { return glm::normalize(looking(yaw, pitch)); }

glm::vec3 Camera::right() const
{
    const glm::vec3 front = looking(yaw, pitch);
    return glm::normalize(glm::vec3(-front.z, 0, front.x));
}

void Camera::move(float rightBy, float upBy, float forwardBy)
{
    position = position + rightBy * right() + forwardBy * front() + glm::vec3(0, upBy, 0);
}

void Camera::turn(float yawBy, float pitchBy)
{
    yaw = yaw + yawBy;
    pitch = std::clamp(pitch + pitchBy, -pitchLimit, pitchLimit);
}

glm::mat4 Camera::view() const { return glm::lookAtRH(position, position + front(), glm::vec3(0, 1, 0)); }

glm::mat4 Camera::projection(float aspect) { return glm::perspective(fieldOfView, aspect, nearPlane, farPlane); }

// From the eye, leaning from the line of sight as far as the projection's frustum does at that point.
Camera::Ray Camera::rayThroughPixel(float x, float y, int width, int height) const
{
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const float halfHeight = std::tan(fieldOfView / 2);
    const float clipX = 2 * x / static_cast<float>(width) - 1;
    const float clipY = 1 - 2 * y / static_cast<float>(height);
    const glm::vec3 ahead = front();
    const glm::vec3 level = right();
    const glm::vec3 up = glm::cross(level, ahead);
    return { position, glm::normalize(ahead + clipX * halfHeight * aspect * level + clipY * halfHeight * up) };
}

} // namespace VoxmereScene
