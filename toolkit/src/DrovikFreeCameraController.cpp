#include <VostrelEngineGameToolkit/DrovikFreeCameraController.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

namespace {

constexpr double moveStep = 0.2;
constexpr double riseStep = 0.01;
constexpr double turnStep = 0.2;

void shift(float& value, double step)
{
    value = static_cast<float>(static_cast<double>(value) + step);
}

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
    if (inputController->isLeftKeyPressed()) {
        shift(position->x, -moveStep);
    }
    if (inputController->isRightKeyPressed()) {
        shift(position->x, moveStep);
    }
    if (inputController->isUpKeyPressed()) {
        shift(position->z, -moveStep);
    }
    if (inputController->isDownKeyPressed()) {
        shift(position->z, moveStep);
    }
    if (inputController->isShootKeyPressed()) {
        shift(position->y, riseStep);
    }

    if (inputController->isRotateLeftKeyPressed()) {
        shift(rotation->y, -turnStep);
    }
    if (inputController->isRotateRightKeyPressed()) {
        shift(rotation->y, turnStep);
    }

    if (auto listener = delegate.lock()) {
        listener->freeCameraControllerDidUpdateCamera(shared_from_this(), camera);
    }
}
