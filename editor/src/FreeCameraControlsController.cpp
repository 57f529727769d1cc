#include <Voxmere/FreeCameraControlsController.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>

namespace Voxmere {

namespace {

    constexpr float keyStep = 0.1f;
    constexpr float pitchLimit = 89;
    constexpr float degreesToRadians = 0.017453292f;
    constexpr float cursorDistance = 6;
    constexpr int lookAreaStartX = 511;
    constexpr int touchDeadZone = 10;
    constexpr int exitStatus = 10;

    struct ViewDirection {
        glm::vec3 front;
        glm::vec3 right;
    };

    ViewDirection viewDirection(const DrovikVector& rotation)
    {
        const float horizontal = (-90 - rotation.x) * degreesToRadians;
        const float vertical = (0 - rotation.y) * degreesToRadians;
        const glm::vec3 front(std::cos(horizontal) * std::cos(vertical), std::sin(vertical),
                              std::sin(horizontal) * std::cos(vertical));
        return { glm::normalize(front), glm::normalize(glm::vec3(-front.z, 0, front.x)) };
    }

} // namespace

FreeCameraControlsController::FreeCameraControlsController(
    VostrelCore::Utils::SharedNotNullPointer<VostrelCore::Object> cameraObject,
    VostrelCore::Utils::SharedNotNullPointer<DrovikInputController> inputController,
    std::shared_ptr<FreeCameraControlsControllerDelegate> delegate)
    : cameraObject(std::move(cameraObject))
    , inputController(std::move(inputController))
    , delegate(delegate)
{
}

void FreeCameraControlsController::step()
{
    auto input = inputController.sharedPointer();
    if (input->isUpKeyPressed()) {
        translateByRotation(0, 0, keyStep);
    }
    if (input->isDownKeyPressed()) {
        translateByRotation(0, 0, -keyStep);
    }
    if (input->isLeftKeyPressed()) {
        translateByRotation(-keyStep, 0, 0);
    }
    if (input->isRightKeyPressed()) {
        translateByRotation(keyStep, 0, 0);
    }
    if (input->isJumpKeyPressed()) {
        translateByRotation(0, keyStep, 0);
    }
    if (input->isCrouchKeyPressed()) {
        translateByRotation(0, -keyStep, 0);
        sink += keyStep;
    } else {
        sink = 0;
    }
    if (input->isExitKeyPressed()) {
        std::exit(exitStatus);
    }
    handleTouches();
    translateByRotation(0, 0, 0);
    rotateByPointerIfNeeded();
}

void FreeCameraControlsController::handleTouches()
{
    auto touches = inputController.sharedPointer()->touches;
    if (touches->size() == 0) {
        touchStart = nullptr;
        touchStartYaw = 0;
        touchStartPitch = 0;
        return;
    }
    auto now = std::static_pointer_cast<DrovikTouch>(touches->objectAtIndex(0));
    std::cout << "nowTouch:" << std::endl << now->x << std::endl << now->y << std::endl;
    if (!touchStart) {
        touchStart = now->copy();
        touchStartYaw = static_cast<int>(yaw);
        touchStartPitch = static_cast<int>(pitch);
        return;
    }
    const int diffX = touchStart->x - now->x;
    const int diffY = touchStart->y - now->y;
    if (touchStart->x > lookAreaStartX) {
        std::cout << "lookup touch" << std::endl;
        yaw = static_cast<float>(touchStartYaw + diffX);
        pitch = static_cast<float>(touchStartPitch - diffY);
        std::cout << "diffX: " << diffX << std::endl << "diffY: " << diffY << std::endl;
        return;
    }
    std::cout << "movement touch" << std::endl;
    if (diffX < -touchDeadZone) {
        translateByRotation(keyStep, 0, 0);
    }
    if (diffX > touchDeadZone) {
        translateByRotation(-keyStep, 0, 0);
    }
    if (diffY < -touchDeadZone) {
        translateByRotation(0, 0, -keyStep);
    }
    if (diffY > touchDeadZone) {
        translateByRotation(0, 0, keyStep);
    }
}

void FreeCameraControlsController::translateByRotation(float right, float up, float forward)
{
    auto camera = cameraObject.sharedPointer();
    const ViewDirection view = viewDirection(*DrovikUtils::getObjectRotation(camera));
    auto position = DrovikUtils::getObjectPosition(camera);
    const glm::vec3 moved = position->vec3() + right * view.right + forward * view.front + glm::vec3(0, up, 0);
    position->x = moved.x;
    position->y = moved.y;
    position->z = moved.z;
    notifyDelegate();
}

void FreeCameraControlsController::rotateByPointerIfNeeded()
{
    auto input = inputController.sharedPointer();
    yaw = yaw - static_cast<float>(input->pointerXdiff);
    pitch = std::clamp(pitch + static_cast<float>(input->pointerYdiff), -pitchLimit, pitchLimit);
    auto rotation = DrovikUtils::getObjectRotation(cameraObject.sharedPointer());
    rotation->x = yaw;
    rotation->y = pitch;
    notifyDelegate();
}

VostrelCore::Utils::SharedNotNullPointer<DrovikVector> FreeCameraControlsController::cubeCursorPositionVector()
{
    auto camera = cameraObject.sharedPointer();
    const glm::vec3 cursor = DrovikUtils::getObjectPosition(camera)->vec3() + cursorDistance * viewFront();
    return VostrelCore::Utils::Shortcuts::toNotNull(
        DrovikVector::vectorXYZ(std::trunc(cursor.x), std::trunc(cursor.y), std::trunc(cursor.z)));
}

glm::vec3 FreeCameraControlsController::viewFront()
{
    return viewDirection(*DrovikUtils::getObjectRotation(cameraObject.sharedPointer())).front;
}

void FreeCameraControlsController::notifyDelegate()
{
    if (auto listener = delegate.lock()) {
        listener->freeCameraControlsControllerDidFinish(shared_from_this());
    }
}

} // namespace Voxmere
