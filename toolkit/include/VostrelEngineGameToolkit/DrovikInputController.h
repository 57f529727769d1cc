#pragma once

#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>

#include <memory>
#include <string>
#include <vector>

// The state of the logical keys, the pointer movement, the wheel and the touches, as of the last pollKey().
// The base never polls; a frontend reads the platform's events in pollKey().
class DrovikInputController : public VostrelCore::Object {
public:
    DrovikInputController();

    virtual bool isJumpKeyPressed();
    virtual bool isCrouchKeyPressed();
    virtual bool isLeftKeyPressed();
    virtual bool isRightKeyPressed();
    virtual bool isUpKeyPressed();
    virtual bool isDownKeyPressed();
    virtual bool isRotateLeftKeyPressed();
    virtual bool isRotateRightKeyPressed();
    virtual bool isUseKeyPressed();
    virtual bool isShootKeyPressed();
    virtual bool isExitKeyPressed();
    virtual void pollKey();
    // Releases every key and forgets the shortcuts and keys pressed; pointer differences, wheel and touches
    // stay.
    virtual void clearKeys();
    // Whether a key or mouse button is down now, repeats or not. The base knows only its flags; a frontend asks
    // the platform, which also knows the keys that set none.
    virtual bool isAnyKeyOrButtonHeld();
    virtual int getPointerXdiff();
    virtual int getPointerYdiff();

    void clearTouches();

    // DrovikTouch objects; never null.
    std::shared_ptr<VostrelCore::Objects> touches;
    bool jumpKeyPressed = false;
    bool crouchKeyPressed = false;
    bool leftKeyPressed = false;
    bool rightKeyPressed = false;
    bool downKeyPressed = false;
    bool upKeyPressed = false;
    // Leave request: the exit key or the window being closed.
    bool exitKeyPressed = false;
    // The window was asked to close. Not a key: it stays through clearKeys(), so that whoever drops the keys
    // can keep the leave request.
    bool windowCloseRequested = false;
    bool useKeyPressed = false;
    bool shootKeyPressed = false;
    bool rotateLeftKeyPressed = false;
    bool rotateRightKeyPressed = false;
    int pointerXdiff = 0;
    int pointerYdiff = 0;
    // 0 when the last poll saw no wheel event.
    float wheelY = 0;
    // The keys that act once per press, named as the editor's table of tools names them ("b", "Shift+t",
    // "Ctrl+z", "F1"), pressed during the last poll, in the order pressed. Repeats of a held key are none.
    std::vector<std::string> shortcuts;
    // The keys of shortcuts that are down now, named as they were when they went down, in the order pressed.
    std::vector<std::string> heldShortcuts;
    // A key or a mouse button went down during the last poll; the repeats of a held key are no press.
    bool keyWentDown = false;
    // While a text entry is open every key types into it and moves, places or quits nothing. Opened by the key
    // that asks for it, closed by Escape or by the entry's owner.
    bool textEntryOpen = false;
    // The keys typed into the open entry during the last poll, in order: characters as typed or pasted (UTF-8),
    // Backspace as '\b', Enter as '\r', Escape as '\x1b'.
    std::string typedText;
    // The paths of the files dropped on the window during the last poll, in order.
    std::vector<std::string> droppedFiles;
    // Set by the view: the pointer is shown and moves freely, as the orbit view wants it, and only the left button
    // is the shoot key. Otherwise it is hidden and held at the window centre, its movements turning the view.
    bool pointerFree = false;
    // Where the pointer is, in the window's pixels ((0, 0) its top left corner), and the window's size in them, as
    // of the last poll; the pointer only while it is free.
    int pointerX = 0;
    int pointerY = 0;
    int windowWidth = 0;
    int windowHeight = 0;
    bool leftButtonHeld = false;
    bool middleButtonHeld = false;
    bool rightButtonHeld = false;
    // Shift or Ctrl is down, as of the last poll.
    bool shiftHeld = false;
    bool controlHeld = false;
};
