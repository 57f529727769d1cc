/*
 * Turns the current touches into a left and a right stick, split at a fixed x. The first touch
 * seen in a half claims its stick and sets the origin, and later steps store the distance from
 * there. A half with no touch in a step loses its stick and its claim, so the next touch starts
 * from a new origin.
 */
#include <VostrelEngineGameToolkit/StickController.h>

namespace {

constexpr int rightHalfStartX = 512;

} // namespace

StickController::StickController(std::shared_ptr<DrovikInputController> inputController)
    : inputController(std::move(inputController))
{
}

void StickController::step()
{
    auto touches = inputController->touches;
    if (touches->size() == 0) {
        release(rightTouchIdentifier, rightStick);
        release(leftTouchIdentifier, leftStick);
        return;
    }

    bool leftSeen = false;
    bool rightSeen = false;
    for (int index = 0; index < touches->size(); index++) {
        auto touch = std::static_pointer_cast<DrovikTouch>(touches->objectAtIndex(index));
        // The half is chosen anew each step from where the touch is now: 511 is left, 512 is
        // right.
        if (touch->x < rightHalfStartX) {
            follow(*touch, leftTouchIdentifier, leftOriginX, leftOriginY, leftStick);
            leftSeen = true;
        } else {
            follow(*touch, rightTouchIdentifier, rightOriginX, rightOriginY, rightStick);
            rightSeen = true;
        }
    }

    if (!rightSeen) {
        release(rightTouchIdentifier, rightStick);
    }
    if (!leftSeen) {
        release(leftTouchIdentifier, leftStick);
    }
}

void StickController::follow(DrovikTouch& touch, std::shared_ptr<std::string>& touchIdentifier, int& originX,
                             int& originY, std::shared_ptr<DrovikStick>& stick)
{
    if (!touchIdentifier) {
        touchIdentifier = touch.getInstanceIdentifier();
        originX = touch.x;
        originY = touch.y;
        stick = std::make_shared<DrovikStick>(touch.x, touch.y);
    }
    // Other touches in the same half don't move the stick. A claim at (100, 200) gives (0, 0) at
    // once, and a move to (130, 190) gives (30, -10).
    if (*touch.getInstanceIdentifier() == *touchIdentifier) {
        stick->x = touch.x - originX;
        stick->y = touch.y - originY;
    }
}

void StickController::release(std::shared_ptr<std::string>& touchIdentifier, std::shared_ptr<DrovikStick>& stick)
{
    touchIdentifier = nullptr;
    stick = nullptr;
}
