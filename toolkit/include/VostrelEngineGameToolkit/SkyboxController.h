#pragma once

#include <VostrelEngineGameToolkit/DrovikVector.h>
#include <VostrelEngineGameToolkit/SkyboxControllerDelegate.h>

#include <VostrelCore/Object.h>

#include <memory>

namespace VostrelEngine::GameToolkit {

// Keeps a skybox model that spans 0 to 1 on each axis centred on a followed object (the camera).
// Must be owned by a shared pointer: step() hands itself to the delegate.
class SkyboxController : public std::enable_shared_from_this<SkyboxController> {
public:
    // Both objects need a "Position" component; the components themselves are kept, not their values.
    SkyboxController(std::shared_ptr<VostrelCore::Object> followed, std::shared_ptr<VostrelCore::Object> skybox,
                     std::weak_ptr<SkyboxControllerDelegate> delegate);

    void step();

    std::weak_ptr<SkyboxControllerDelegate> delegate;
    std::shared_ptr<VostrelCore::Object> skybox;
    std::shared_ptr<DrovikVector> cameraPosition;
    std::shared_ptr<DrovikVector> skyboxPosition;
};

} // namespace VostrelEngine::GameToolkit
