#pragma once

#include <VoxmereScene/Camera.h>
#include <VoxmereScene/Scene.h>

#include <glm/vec3.hpp>

namespace VoxmereEditing {

// The orbit view's moves of the camera value: turning round a pivot, panning, zooming toward the pivot,
// framing cells and the views from the six sides. Each gives the camera moved and leaves the one given as it is.
class Orbit {
public:
    enum class Side { front, back, right, left, top, bottom };

    // Degrees of turn for a pixel of drag.
    static constexpr float degreesPerPixel = 0.4f;
    // The distance to the pivot is multiplied by this for a wheel step toward it.
    static constexpr float zoomPerStep = 0.8f;
    // Zooming in stops this near the pivot.
    static constexpr float nearestDistance = 1;

    // Round the pivot by the angles, as a drag of the pointer turns it: the distance to the pivot stays, and so
    // does where the pivot is seen. The pitch stays within the camera's limit.
    static VoxmereScene::Camera turned(const VoxmereScene::Camera& camera, const glm::vec3& pivot, float yawBy,
                                       float pitchBy);
    // Along the view's right and up, so that what lies `distance` ahead follows a drag of the pointer by that many
    // pixels of a window `height` pixels high.
    static VoxmereScene::Camera panned(const VoxmereScene::Camera& camera, float pixelsRight, float pixelsDown,
                                       float distance, int height);
    // Toward the pivot for steps above zero, away below, the angles as they were.
    static VoxmereScene::Camera zoomed(const VoxmereScene::Camera& camera, const glm::vec3& pivot, float steps);
    // Looking as it does, from where the whole of the cells' box is seen in a window of that aspect.
    static VoxmereScene::Camera framing(const VoxmereScene::Camera& camera, const VoxmereScene::Bounds& cells,
                                        float aspect);
    // Looking at the pivot from that side, at its distance from it now: the front looks along +x as the starting
    // view does, the right along -z, the top down with +x up.
    static VoxmereScene::Camera fromSide(const VoxmereScene::Camera& camera, Side side, const glm::vec3& pivot);
    // The middle of the cells' box.
    static glm::vec3 centre(const VoxmereScene::Bounds& cells);
    // The middle of a cell as its cube is drawn.
    static glm::vec3 centre(const VoxmereScene::Cell& cell);
};

} // namespace VoxmereEditing
