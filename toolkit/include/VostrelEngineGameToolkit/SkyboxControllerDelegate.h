/*
 * Callback interface through which a skybox controller reports its steps; the controller holds its
 * delegate weakly, so the delegate must be owned elsewhere.
 */
#pragma once

#include <VostrelCore/Object.h>

#include <memory>

namespace VostrelEngine::GameToolkit {

class SkyboxController;

class SkyboxControllerDelegate {
public:
    virtual ~SkyboxControllerDelegate() = default;

    // After every step.
    virtual void skyboxControllerDidUpdate(std::shared_ptr<SkyboxController> skyboxController,
                                           std::shared_ptr<VostrelCore::Object> skybox)
        = 0;
};

} // namespace VostrelEngine::GameToolkit
