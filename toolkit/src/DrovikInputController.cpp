#include <VostrelEngineGameToolkit/DrovikInputController.h>

DrovikInputController::DrovikInputController()
    : touches(std::make_shared<VostrelCore::Objects>())
{
}

bool DrovikInputController::isJumpKeyPressed() { return jumpKeyPressed; }
bool DrovikInputController::isCrouchKeyPressed() { return crouchKeyPressed; }
bool DrovikInputController::isLeftKeyPressed() { return leftKeyPressed; }
bool DrovikInputController::isRightKeyPressed() { return rightKeyPressed; }
bool DrovikInputController::isUpKeyPressed() { return upKeyPressed; }
bool DrovikInputController::isDownKeyPressed() { return downKeyPressed; }
bool DrovikInputController::isRotateLeftKeyPressed() { return rotateLeftKeyPressed; }
bool DrovikInputController::isRotateRightKeyPressed() { return rotateRightKeyPressed; }
bool DrovikInputController::isUseKeyPressed() { return useKeyPressed; }
bool DrovikInputController::isShootKeyPressed() { return shootKeyPressed; }
bool DrovikInputController::isExitKeyPressed() { return exitKeyPressed; }

void DrovikInputController::pollKey() { }

void DrovikInputController::clearKeys()
{
    jumpKeyPressed = false;
    crouchKeyPressed = false;
    leftKeyPressed = false;
    rightKeyPressed = false;
    downKeyPressed = false;
    upKeyPressed = false;
    exitKeyPressed = false;
    useKeyPressed = false;
    shootKeyPressed = false;
    leftButtonHeld = false;
    middleButtonHeld = false;
    rightButtonHeld = false;
    rotateLeftKeyPressed = false;
    rotateRightKeyPressed = false;
    shortcuts.clear();
    heldShortcuts.clear();
    keyWentDown = false;
    typedText.clear();
}

// The exit key is not counted, so holding it alone gives false.
bool DrovikInputController::isAnyKeyOrButtonHeld()
{
    return jumpKeyPressed || crouchKeyPressed || leftKeyPressed || rightKeyPressed || downKeyPressed || upKeyPressed
           || useKeyPressed || shootKeyPressed || rotateLeftKeyPressed || rotateRightKeyPressed;
}

int DrovikInputController::getPointerXdiff() { return pointerXdiff; }
int DrovikInputController::getPointerYdiff() { return pointerYdiff; }

// Empties the existing container instead of replacing it, so anyone sharing it sees the touches
// disappear too.
void DrovikInputController::clearTouches() { touches->removeAllObjects(); }
