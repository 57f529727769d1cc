#pragma once

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikStick.h>
#include <VostrelEngineGameToolkit/DrovikTouch.h>

#include <memory>
#include <string>

// Turns the touches into two virtual thumb sticks, one per half of a 1024 pixel wide screen. A stick belongs to
// the touch that first went down in its half and reads 0, 0 where that touch started; it is released once no
// touch lies in its half.
class StickController {
public:
    explicit StickController(std::shared_ptr<DrovikInputController> inputController);

    void step();

    // Null while no touch holds them.
    std::shared_ptr<DrovikStick> leftStick;
    std::shared_ptr<DrovikStick> rightStick;
    std::shared_ptr<DrovikInputController> inputController;
    std::shared_ptr<std::string> rightTouchIdentifier;
    int rightOriginX = 0;
    int rightOriginY = 0;
    std::shared_ptr<std::string> leftTouchIdentifier;
    int leftOriginX = 0;
    int leftOriginY = 0;

private:
    static void follow(DrovikTouch& touch, std::shared_ptr<std::string>& touchIdentifier, int& originX, int& originY,
                       std::shared_ptr<DrovikStick>& stick);
    static void release(std::shared_ptr<std::string>& touchIdentifier, std::shared_ptr<DrovikStick>& stick);
};
