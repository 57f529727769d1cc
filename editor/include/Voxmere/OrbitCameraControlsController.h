#pragma once

#include <Voxmere/FreeCameraControlsController.h>

#include <VoxmereScene/Camera.h>
#include <VoxmereScene/Scene.h>

#include <VostrelEngineGameToolkit/DrovikInputController.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace Voxmere {

// The orbit view's controls, moving the camera that the fly controls move, through them: a drag with the right
// button turns round a pivot, one with the middle button (or Shift and the right) pans, the wheel zooms toward
// the pivot; Home and the keypad's views work in both views. The pivot is the cube under the pointer, else the
// middle of the scene's cubes, else a point ahead. The pointer stays free while the view is on.
class OrbitCameraControlsController {
public:
    // The units ahead of the camera of the pivot of an empty scene.
    static constexpr float pivotAhead = 6;

    OrbitCameraControlsController(VostrelCore::Utils::SharedNotNullPointer<FreeCameraControlsController> camera,
                                  VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController);

    bool isOn() const { return inputController.sharedPointer()->pointerFree; }
    // F2: the orbit view on or off, from where the camera is.
    void toggle();
    void turnOn(bool on);
    // "Camera at 1.00,2.00,-3.50, yaw -90.0, pitch 12.0", as each move of the view says.
    static std::string cameraLine(const VoxmereScene::Camera& camera);
    // Once a frame while the view is on: the drags and the wheel.
    void step(const VoxmereScene::Scene& scene, int groundHeight);
    // "Home", "Keypad1", "Ctrl+Keypad1", ... (in either view); false for a key it does not read.
    bool takeKey(const std::string& key, const VoxmereScene::Scene& scene);
    // The line of sight through the pointer's pixel.
    VoxmereScene::Camera::Ray pointerRay() const;

private:
    void moveTo(const VoxmereScene::Camera& moved);
    glm::vec3 pivotUnderPointer(const VoxmereScene::Scene& scene, int groundHeight) const;
    glm::vec3 pivotOfScene(const VoxmereScene::Scene& scene) const;
    float aspect() const;

    VostrelCore::Utils::SharedNotNullPointer<FreeCameraControlsController> camera;
    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController;
    // While a drag goes on: its pivot, and where the pointer was last frame.
    std::optional<glm::vec3> dragPivot;
    int lastX = 0;
    int lastY = 0;
};

} // namespace Voxmere
