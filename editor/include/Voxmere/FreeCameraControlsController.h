#pragma once

#include <Voxmere/FreeCameraControlsControllerDelegate.h>

#include <VoxmereScene/Camera.h>

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikTouch.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>

namespace Voxmere {

// Flies and turns a camera object from the input controller, once per frame: the object holds the camera's
// position and its rotation in degrees (x the yaw, y the pitch), which it moves as the camera value does. Touches
// that begin in the right part of the window turn the camera, the others move it like a stick anchored where the
// finger went down. Quitting is the editor's.
class FreeCameraControlsController : public std::enable_shared_from_this<FreeCameraControlsController> {
public:
    FreeCameraControlsController(VostrelCore::Utils::SharedNotNullPointer<VostrelCore::Object> cameraObject,
                                 VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController,
                                 std::shared_ptr<FreeCameraControlsControllerDelegate> delegate);

    // Keys, touches, then the pointer.
    void step();
    // Right and forward follow the view, up is the world's y axis.
    void translateByRotation(float right, float up, float forward);
    void rotateByPointerIfNeeded();
    // The cell six units in front of the camera, each coordinate truncated toward zero.
    VostrelCore::Utils::SharedNotNullPointer<DrovikVector> cubeCursorPositionVector();
    // The camera object's place and angles as a camera value.
    VoxmereScene::Camera view() const;
    // Puts the camera object where the value is, as another view moved it; the flight goes on from there.
    void place(const VoxmereScene::Camera& camera);

    VostrelCore::Utils::SharedNotNullPointer<VostrelCore::Object> cameraObject;
    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController;
    // Weak, so that the editor owning this controller is not kept alive by it.
    std::weak_ptr<FreeCameraControlsControllerDelegate> delegate;
    float yaw = -90;
    // Within the camera's pitch limit.
    float pitch = 0;
    // The first touch as it was when it began; null while nothing touches.
    std::shared_ptr<DrovikTouch> touchStart;
    int touchStartYaw = 0;
    int touchStartPitch = 0;
    // How far the sink key (left Ctrl) has sunk the camera since it went down; nothing while it is up. The editor takes
    // it back for a chord.
    float sink = 0;

private:
    void notifyDelegate();
    void handleTouches();
};

} // namespace Voxmere
