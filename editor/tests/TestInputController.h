#pragma once

#include <VostrelEngineGameToolkit/DrovikInputController.h>
#include <VostrelEngineGameToolkit/DrovikTouch.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VoxmereTesting {

// What one poll reports.
struct InputFrame {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
    // Space.
    bool rise = false;
    // Left Ctrl.
    bool sink = false;
    bool use = false;
    // A mouse button.
    bool click = false;
    bool exit = false;
    int pointerXdiff = 0;
    int pointerYdiff = 0;
    float wheelY = 0;
    std::vector<std::pair<int, int>> touches = {};
    std::vector<std::string> shortcuts = {};
    // The shortcut keys down in this poll.
    std::vector<std::string> heldShortcuts = {};
    // A key or button went down in this poll.
    bool keyDown = false;
    // A key or button is down, though it sets no flag in this poll (a held key before its repeats start).
    bool held = false;
    // The window was asked to close, as a leave request.
    bool windowClose = false;
    // Typed into an open text entry, as typedText.
    std::string typed = {};
};

// Each pollKey() reports the next scripted frame; with none left it reports no input at all.
class TestInputController : public DrovikInputController {
public:
    void script(InputFrame frame) { frames.push_back(std::move(frame)); }

    // Sets the state as a poll would, without waiting for one.
    void apply(const InputFrame& frame)
    {
        upKeyPressed = frame.up;
        downKeyPressed = frame.down;
        leftKeyPressed = frame.left;
        rightKeyPressed = frame.right;
        jumpKeyPressed = frame.rise;
        crouchKeyPressed = frame.sink;
        useKeyPressed = frame.use;
        shootKeyPressed = frame.click;
        exitKeyPressed = frame.exit;
        pointerXdiff = frame.pointerXdiff;
        pointerYdiff = frame.pointerYdiff;
        wheelY = frame.wheelY;
        shortcuts = frame.shortcuts;
        heldShortcuts = frame.heldShortcuts;
        keyWentDown = frame.keyDown;
        typedText = frame.typed;
        held = frame.held;
        if (frame.windowClose) {
            windowCloseRequested = true;
            exitKeyPressed = true;
        }
        clearTouches();
        int finger = 0;
        for (const auto& [x, y] : frame.touches) {
            touches->addObject(
                std::make_shared<DrovikTouch>(std::make_shared<std::string>(std::to_string(finger++)), x, y));
        }
    }

    void pollKey() override
    {
        polls++;
        if (frames.empty()) {
            apply(InputFrame {});
            return;
        }
        apply(frames.front());
        frames.pop_front();
    }

    bool isAnyKeyOrButtonHeld() override { return held || DrovikInputController::isAnyKeyOrButtonHeld(); }

    int polls = 0;

private:
    std::deque<InputFrame> frames;
    bool held = false;
};

} // namespace VoxmereTesting
