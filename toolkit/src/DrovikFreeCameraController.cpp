/*
 * Moves a camera object by editing its position and rotation components in place, using the key
 * flags of an input controller. Each step() reads the flags, adds fixed amounts along the world
 * axes whatever way the camera faces, writes the result back and then tells the delegate, if one
 * is still alive.
 */
#include <VostrelEngineGameToolkit/DrovikFreeCameraController.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

namespace {

// Amounts are per call of step(), with no elapsed time involved, so the camera's speed follows how
// often step() is called.
constexpr double moveStep = 0.2;
constexpr double riseStep = 0.01;
constexpr double turnStep = 0.2;

} // namespace

DrovikFreeCameraController::DrovikFreeCameraController(std::shared_ptr<DrovikInputController> inputController,
                                                       std::shared_ptr<VostrelCore::Object> camera)
    : inputController(std::move(inputController))
    , camera(std::move(camera))
{
}

void DrovikFreeCameraController::step()
{
    // Both are looked up first, so a camera without rotation is left where it was.
    auto position = DrovikUtils::getObjectPosition(camera);
    auto rotation = DrovikUtils::getObjectRotation(camera);

    // Summed in double and stored once, so opposite keys held together cancel exactly.
    double x = position->x;
    double y = position->y;
    double z = position->z;
    double turn = rotation->y;
    if (inputController->isLeftKeyPressed()) {
        x -= moveStep;
    }
    if (inputController->isRightKeyPressed()) {
        x += moveStep;
    }
    if (inputController->isUpKeyPressed()) {
        z -= moveStep;
    }
    if (inputController->isDownKeyPressed()) {
        z += moveStep;
    }
    if (inputController->isShootKeyPressed()) {
        y += riseStep;
    }
    if (inputController->isRotateLeftKeyPressed()) {
        turn -= turnStep;
    }
    if (inputController->isRotateRightKeyPressed()) {
        turn += turnStep;
    }
    position->x = static_cast<float>(x);
    position->y = static_cast<float>(y);
    position->z = static_cast<float>(z);
    rotation->y = static_cast<float>(turn);

    // Runs after the components are written, so the listener sees the new values, and also when no
    // key was held. shared_from_this() needs this controller to be owned by a shared_ptr.
    if (auto listener = delegate.lock()) {
        listener->freeCameraControllerDidUpdateCamera(shared_from_this(), camera);
    }
}
