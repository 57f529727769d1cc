#pragma once

#include <memory>

namespace Voxmere {

class FreeCameraControlsController;

// Told after every change of the camera, so that the change can be announced to the scene.
class FreeCameraControlsControllerDelegate {
public:
    virtual ~FreeCameraControlsControllerDelegate() = default;

    virtual void freeCameraControlsControllerDidFinish(std::shared_ptr<FreeCameraControlsController> controller) = 0;
};

} // namespace Voxmere
