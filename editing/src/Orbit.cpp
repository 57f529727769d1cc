#include <VoxmereEditing/Orbit.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace VoxmereEditing {

namespace {

    using VoxmereScene::Camera;

    // The view's up, square to its front and right.
    glm::vec3 upOf(const Camera& camera) { return glm::cross(camera.right(), camera.front()); }

    // Half the vertical angle of view as the projection draws it, whose tangent rayThroughPixel uses.
    float halfHeightSlope() { return std::tan(Camera::fieldOfView / 2); }

    struct Angles {
        float yaw;
        float pitch;
    };

    constexpr Angles sideAngles(Orbit::Side side)
    {
        switch (side) {
        case Orbit::Side::front:
            return { -90, 0 };
        case Orbit::Side::back:
            return { 90, 0 };
        case Orbit::Side::right:
            return { 0, 0 };
        case Orbit::Side::left:
            return { -180, 0 };
        case Orbit::Side::top:
            return { -90, Camera::pitchLimit };
        case Orbit::Side::bottom:
            return { -90, -Camera::pitchLimit };
        }
        return { -90, 0 };
    }

} // namespace

Camera Orbit::turned(const Camera& camera, const glm::vec3& pivot, float yawBy, float pitchBy)
{
    // The camera's place as seen from the pivot, in the view's own axes, stays the same in the turned view's.
    const glm::vec3 offset = camera.position - pivot;
    const float alongRight = glm::dot(offset, camera.right());
    const float alongUp = glm::dot(offset, upOf(camera));
    const float alongFront = glm::dot(offset, camera.front());
    Camera moved = camera;
    moved.turn(yawBy, pitchBy);
    moved.position = pivot + alongRight * moved.right() + alongUp * upOf(moved) + alongFront * moved.front();
    return moved;
}

Camera Orbit::panned(const Camera& camera, float pixelsRight, float pixelsDown, float distance, int height)
{
    const float unitsPerPixel = 2 * distance * halfHeightSlope() / static_cast<float>(std::max(height, 1));
    Camera moved = camera;
    moved.position
        = camera.position - pixelsRight * unitsPerPixel * camera.right() + pixelsDown * unitsPerPixel * upOf(camera);
    return moved;
}

Camera Orbit::zoomed(const Camera& camera, const glm::vec3& pivot, float steps)
{
    const glm::vec3 fromPivot = camera.position - pivot;
    const float distance = glm::length(fromPivot);
    if (distance == 0) {
        return camera;
    }
    const float wanted = std::max(distance * std::pow(zoomPerStep, steps), std::min(distance, nearestDistance));
    Camera moved = camera;
    moved.position = pivot + fromPivot * (wanted / distance);
    return moved;
}

Camera Orbit::framing(const Camera& camera, const VoxmereScene::Bounds& cells, float aspect)
{
    const glm::vec3 size = glm::vec3(cells.highest.x - cells.lowest.x, cells.highest.y - cells.lowest.y,
                                     cells.highest.z - cells.lowest.z)
                           + glm::vec3(1);
    const float radius = glm::length(size) / 2;
    // The narrower of the view's two angles decides, so that the box's ball fits both ways.
    const float slope = halfHeightSlope() * std::min(1.0f, aspect);
    const float distance = radius * std::sqrt(1 + slope * slope) / slope;
    Camera moved = camera;
    moved.position = centre(cells) - distance * camera.front();
    return moved;
}

Camera Orbit::fromSide(const Camera& camera, Side side, const glm::vec3& pivot)
{
    const Angles angles = sideAngles(side);
    Camera moved = camera;
    moved.yaw = angles.yaw;
    moved.pitch = angles.pitch;
    moved.position = pivot - glm::length(camera.position - pivot) * moved.front();
    return moved;
}

glm::vec3 Orbit::centre(const VoxmereScene::Bounds& cells)
{
    return (glm::vec3(cells.lowest.x, cells.lowest.y, cells.lowest.z)
            + glm::vec3(cells.highest.x, cells.highest.y, cells.highest.z) + glm::vec3(1))
           / 2.0f;
}

glm::vec3 Orbit::centre(const VoxmereScene::Cell& cell) { return glm::vec3(cell.x, cell.y, cell.z) + glm::vec3(0.5f); }

} // namespace VoxmereEditing
