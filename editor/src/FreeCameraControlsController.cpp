#include <Voxmere/FreeCameraControlsController.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <cmath>
#include <iostream>

namespace Voxmere {

namespace {

    constexpr float keyStep = 0.1f;
    constexpr float cursorDistance = 6;
    constexpr int lookAreaStartX = 511;
    constexpr int touchDeadZone = 10;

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
    handleTouches();
    translateByRotation(0, 0, 0);
    rotateByPointerIfNeeded();
}

void FreeCameraControlsController::handleTouches()
{
    auto touches = inputController.sharedPointer()->touches;
    if (touches->size() == 0) {
        // With no finger down the gesture is forgotten, so the next touch sets a new origin.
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
    // The side is chosen by where the gesture began, not by where the finger is now, so a drag may
    // cross the border without changing its meaning. A start at 511 still moves, 512 looks.
    if (touchStart->x > lookAreaStartX) {
        std::cout << "lookup touch" << std::endl;
        // The angle is set from the start of the gesture, one degree per unit of travel, and not
        // added up per step: with a start yaw of 30, a drag from x 600 to 580 gives 30 + 20 = 50.
        yaw = static_cast<float>(touchStartYaw + diffX);
        pitch = static_cast<float>(touchStartPitch - diffY);
        std::cout << "diffX: " << diffX << std::endl << "diffY: " << diffY << std::endl;
        return;
    }
    std::cout << "movement touch" << std::endl;
    // Past the dead zone the speed is the same however far the finger goes, and the axes are
    // tested separately, so a slanted drag moves along both. A drag of exactly 10 does nothing.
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
    VoxmereScene::Camera moved = view();
    moved.move(right, up, forward);
    auto position = DrovikUtils::getObjectPosition(cameraObject.sharedPointer());
    position->x = moved.position.x;
    position->y = moved.position.y;
    position->z = moved.position.z;
    notifyDelegate();
}

// The pointer moved right turns the view right, moved down tilts it down.
void FreeCameraControlsController::rotateByPointerIfNeeded()
{
    auto input = inputController.sharedPointer();
    VoxmereScene::Camera turned;
    turned.yaw = yaw;
    turned.pitch = pitch;
    turned.turn(-static_cast<float>(input->pointerXdiff), static_cast<float>(input->pointerYdiff));
    yaw = turned.yaw;
    pitch = turned.pitch;
    auto rotation = DrovikUtils::getObjectRotation(cameraObject.sharedPointer());
    rotation->x = yaw;
    rotation->y = pitch;
    notifyDelegate();
}

VoxmereScene::Camera FreeCameraControlsController::view() const
{
    auto camera = cameraObject.sharedPointer();
    VoxmereScene::Camera view;
    view.position = DrovikUtils::getObjectPosition(camera)->vec3();
    const auto rotation = DrovikUtils::getObjectRotation(camera);
    view.yaw = rotation->x;
    view.pitch = rotation->y;
    return view;
}

void FreeCameraControlsController::place(const VoxmereScene::Camera& camera)
{
    auto object = cameraObject.sharedPointer();
    auto position = DrovikUtils::getObjectPosition(object);
    position->x = camera.position.x;
    position->y = camera.position.y;
    position->z = camera.position.z;
    yaw = camera.yaw;
    pitch = camera.pitch;
    auto rotation = DrovikUtils::getObjectRotation(object);
    rotation->x = yaw;
    rotation->y = pitch;
    notifyDelegate();
}

VostrelCore::Utils::SharedNotNullPointer<DrovikVector> FreeCameraControlsController::cubeCursorPositionVector()
{
    const VoxmereScene::Camera camera = view();
    const glm::vec3 cursor = camera.position + cursorDistance * camera.front();
    return VostrelCore::Utils::Shortcuts::toNotNull(
        DrovikVector::vectorXYZ(std::trunc(cursor.x), std::trunc(cursor.y), std::trunc(cursor.z)));
}

void FreeCameraControlsController::notifyDelegate()
{
    if (auto listener = delegate.lock()) {
        // shared_from_this needs the controller to be owned by a shared_ptr, otherwise it throws.
        listener->freeCameraControlsControllerDidFinish(shared_from_this());
    }
}

} // namespace Voxmere
