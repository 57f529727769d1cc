#pragma once

#include <VostrelCore/Object.h>

#include <memory>

class DrovikFreeCameraController;

class DrovikFreeCameraControllerDelegate {
public:
    virtual ~DrovikFreeCameraControllerDelegate() = default;

    // After every step, whether the camera moved or not.
    virtual void freeCameraControllerDidUpdateCamera(std::shared_ptr<DrovikFreeCameraController> freeCameraController,
                                                     std::shared_ptr<VostrelCore::Object> camera);
};
