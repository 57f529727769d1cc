#pragma once

#include <VostrelEngineGameToolkit/DrovikFreeCameraControllerDelegate.h>
#include <VostrelEngineGameToolkit/DrovikInputController.h>

#include <VostrelCore/Controller.h>
#include <VostrelCore/Object.h>

#include <memory>

// Moves and turns a camera object in fixed steps per frame from the logical keys. It neither polls the input
// controller nor clears its keys. Must be owned by a shared pointer: step() hands itself to the delegate.
class DrovikFreeCameraController : public VostrelCore::Controller,
                                   public std::enable_shared_from_this<DrovikFreeCameraController> {
public:
    // The camera needs "Position" and "Rotation" components.
    DrovikFreeCameraController(std::shared_ptr<DrovikInputController> inputController,
                               std::shared_ptr<VostrelCore::Object> camera);
    ~DrovikFreeCameraController() override = default;

    void step() override;

    // Empty until the owner sets it.
    std::weak_ptr<DrovikFreeCameraControllerDelegate> delegate;
    std::shared_ptr<DrovikInputController> inputController;
    std::shared_ptr<VostrelCore::Object> camera;
};
