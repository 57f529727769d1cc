#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoInputController.h>

#include <VostrelEngineGameToolkit/DrovikTouch.h>

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <iostream>
#include <stdexcept>

namespace {

const char* keypadName(SDL_Scancode key)
{
    switch (key) {
    case SDL_SCANCODE_KP_1:
        return "Keypad1";
    case SDL_SCANCODE_KP_3:
        return "Keypad3";
    case SDL_SCANCODE_KP_7:
        return "Keypad7";
    default:
        return nullptr;
    }
}

// Every finger of one touch device shares the device's identifier.
std::shared_ptr<std::string> touchIdentifier(const SDL_TouchFingerEvent& finger)
{
    char text[32];
    snprintf(text, sizeof(text), "%" PRId64, static_cast<int64_t>(finger.touchId));
    return std::make_shared<std::string>(text);
}

} // namespace

DrovikIOPelmoInputController::DrovikIOPelmoInputController()
{
    touches = std::make_shared<VostrelCore::Objects>();
    clearKeys();
}

void DrovikIOPelmoInputController::pollKey()
{
    SDL_PumpEvents();
    if (!window) {
        throw std::runtime_error("window is nullptr");
    }

#ifdef __EMSCRIPTEN__
    // A web page cannot move the pointer: a click on the picture takes the pointer lock (Escape gives it back, as
    // browsers do), and while it is held the pointer's movements turn the view.
    SDL_GetRelativeMouseState(&pointerXdiff, &pointerYdiff);
    EmscriptenPointerlockChangeEvent lock;
    const bool locked = emscripten_get_pointerlock_status(&lock) == EMSCRIPTEN_RESULT_SUCCESS && lock.isActive;
    if (!locked || pointerFree) {
        pointerXdiff = 0;
        pointerYdiff = 0;
    }
    // The orbit view wants the pointer back; the next click in the fly view takes the lock again.
    if (pointerFree && cursorHidden) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        cursorHidden = false;
    }
    if (pointerFree) {
        SDL_GetMouseState(&pointerX, &pointerY);
    }
    int width = 0;
    int height = 0;
#else
    // Before the cursor is hidden the pointer may be anywhere, so its first position is not a movement.
    int mouseX = 0;
    int mouseY = 0;
    if (cursorHidden || pointerFree) {
        SDL_GetMouseState(&mouseX, &mouseY);
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (pointerFree) {
        pointerX = mouseX;
        pointerY = mouseY;
        pointerXdiff = 0;
        pointerYdiff = 0;
        if (cursorHidden) {
            SDL_ShowCursor(1);
            cursorHidden = false;
        }
    } else if (pointerWasFree) {
        // Held at the centre again from where it is, without a turn.
        SDL_WarpMouseInWindow(window, width / 2, height / 2);
        mouseX = 0;
        mouseY = 0;
    }
    pointerWasFree = pointerFree;
    // A window of a new size has a new centre: the pointer left at the old one has not moved.
    const bool resized = cursorHidden && !pointerFree && (width != centredWidth || height != centredHeight);
    if (resized) {
        pointerXdiff = 0;
        pointerYdiff = 0;
    } else if (mouseX >= 1 && mouseY >= 1 && !pointerFree) {
        pointerXdiff = mouseX - width / 2;
        pointerYdiff = mouseY - height / 2;
    }
    centredWidth = width;
    centredHeight = height;
    if (resized || pointerXdiff != 0 || pointerYdiff != 0) {
        SDL_WarpMouseInWindow(window, width / 2, height / 2);
        SDL_GetMouseState(&mouseX, &mouseY);
    }
    if (!cursorHidden && !pointerFree) {
        SDL_ShowCursor(0);
        cursorHidden = true;
    }
#endif

    SDL_GetWindowSize(window, &width, &height);
    windowWidth = width;
    windowHeight = height;
    if (touchWidth > 0 && touchHeight > 0) {
        width = touchWidth;
        height = touchHeight;
    }
    wheelY = 0;
    shortcuts.clear();
    keyWentDown = false;
    typedText.clear();
    droppedFiles.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (!eventTaker || !eventTaker(event)) {
            handleEvent(event, width, height);
        }
    }
    const SDL_Keymod modifiers = SDL_GetModState();
    shiftHeld = (modifiers & KMOD_SHIFT) != 0;
    controlHeld = (modifiers & KMOD_CTRL) != 0;
}

bool DrovikIOPelmoInputController::isAnyKeyOrButtonHeld()
{
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    return std::any_of(keys, keys + count, [](Uint8 down) { return down != 0; })
           || SDL_GetMouseState(nullptr, nullptr) != 0;
}

void DrovikIOPelmoInputController::handleEvent(const SDL_Event& event, int width, int height)
{
    switch (event.type) {
    case SDL_QUIT:
        exitKeyPressed = true;
        windowCloseRequested = true;
        break;
    case SDL_KEYDOWN:
        handleKeyDown(event.key);
        break;
    case SDL_KEYUP:
        handleKeyUp(event.key.keysym);
        break;
    case SDL_TEXTINPUT:
        if (textEntryOpen) {
            typedText += event.text.text;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
#ifdef __EMSCRIPTEN__
        // Only clicks on the picture come here. The browser grants the lock when the button comes up; later
        // clicks after an Escape take it again by themselves.
        if (!cursorHidden && !pointerFree) {
            SDL_SetRelativeMouseMode(SDL_TRUE);
            cursorHidden = true;
        }
#endif
        keyWentDown = true;
        // As X pastes: the text selected last goes into the entry, and the click places nothing.
        if (textEntryOpen && event.button.button == SDL_BUTTON_MIDDLE) {
            typePasted(SDL_GetPrimarySelectionText());
            break;
        }
        if (bool* held = flagForButton(event.button.button)) {
            *held = true;
        }
        shootKeyPressed = shootKeyPressed || !pointerFree || event.button.button == SDL_BUTTON_LEFT;
        break;
    case SDL_MOUSEBUTTONUP:
        if (bool* held = flagForButton(event.button.button)) {
            *held = false;
        }
        shootKeyPressed = pointerFree && shootKeyPressed && event.button.button != SDL_BUTTON_LEFT;
        break;
    case SDL_MOUSEWHEEL:
        wheelY = static_cast<float>(event.wheel.y);
        std::cout << wheelY << std::endl;
        break;
    case SDL_FINGERDOWN:
        touches->addObject(std::make_shared<DrovikTouch>(
            touchIdentifier(event.tfinger), static_cast<int>(event.tfinger.x * static_cast<float>(width)),
            static_cast<int>(event.tfinger.y * static_cast<float>(height))));
        break;
    case SDL_FINGERUP:
        touches->removeObjectWithClassIdentifier(touchIdentifier(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        if (auto touch = std::static_pointer_cast<DrovikTouch>(
                touches->objectWithInstanceIdentifier(touchIdentifier(event.tfinger)))) {
            touch->x = static_cast<int>(event.tfinger.x * static_cast<float>(width));
            touch->y = static_cast<int>(event.tfinger.y * static_cast<float>(height));
        }
        break;
    case SDL_DROPFILE:
        droppedFiles.emplace_back(event.drop.file);
        SDL_free(event.drop.file);
        break;
    case SDL_DROPTEXT:
        // The text is the receiver's to free, like a file's path.
        SDL_free(event.drop.file);
        break;
    default:
        break;
    }
}

void DrovikIOPelmoInputController::handleKeyDown(const SDL_KeyboardEvent& event)
{
    const SDL_Keysym& key = event.keysym;
    keyWentDown = keyWentDown || !event.repeat;
    if (textEntryOpen) {
        typeEntryKey(key);
    } else if (key.sym == SDLK_ESCAPE) {
#ifndef __EMSCRIPTEN__
        // A web page is not quit: there Escape only gives the pointer back, as browsers do.
        exitKeyPressed = true;
#endif
    } else if (bool* flag = flagForKey(key.sym)) {
        // A repeat of a chord's Ctrl does not sink again.
        if (!(key.sym == SDLK_LCTRL && leftControlInChord)) {
            *flag = true;
        }
    } else if (auto name = nameOfKey(event)) {
        // The keys that follow within the same poll type into the entry already.
        if (*name == "Enter") {
            textEntryOpen = true;
        }
        // Whoever presses a chord expects the view to stay put while it is held.
        if (name->starts_with("Ctrl+") && (key.mod & KMOD_LCTRL)) {
            crouchKeyPressed = false;
            leftControlInChord = true;
        }
        const bool letter = key.sym >= SDLK_a && key.sym <= SDLK_z && !(key.mod & KMOD_CTRL);
        if (letter && std::find(heldShortcuts.begin(), heldShortcuts.end(), *name) == heldShortcuts.end()) {
            heldShortcuts.push_back(*name);
        }
        shortcuts.push_back(std::move(*name));
    }
}

void DrovikIOPelmoInputController::handleKeyUp(const SDL_Keysym& key)
{
    // Escape is a request, not a held key: only clearKeys() takes it back.
    if (key.sym == SDLK_ESCAPE) {
        return;
    }
    if (key.sym == SDLK_LCTRL) {
        leftControlInChord = false;
    }
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
        const std::string letter(1, static_cast<char>(key.sym));
        std::erase_if(heldShortcuts,
                      [&](const std::string& name) { return name == letter || name == "Shift+" + letter; });
    }
    if (bool* flag = flagForKey(key.sym)) {
        *flag = false;
    }
}

std::optional<std::string> DrovikIOPelmoInputController::nameOfKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keysym& key = event.keysym;
    const bool letter = key.sym >= SDLK_a && key.sym <= SDLK_z;
    const std::string shift = (key.mod & KMOD_SHIFT) ? "Shift+" : "";
    // By the key's place, so that Num Lock does not matter; with Ctrl too, for the opposite views.
    if (const char* padKey = keypadName(key.scancode); padKey && !event.repeat) {
        return ((key.mod & KMOD_CTRL) ? "Ctrl+" : "") + std::string(padKey);
    }
    // Chords repeat while held, as undo does in other editors.
    if (key.mod & KMOD_CTRL) {
        if (letter) {
            return "Ctrl+" + shift + static_cast<char>(key.sym);
        }
    }
    if (event.repeat) {
        return std::nullopt;
    }
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) {
        return shift + "F" + std::to_string(key.sym - SDLK_F1 + 1);
    }
    if (key.mod & KMOD_CTRL) {
        return std::nullopt;
    }
    if (letter || (key.sym >= SDLK_0 && key.sym <= SDLK_9)) {
        return shift + static_cast<char>(key.sym);
    }
    switch (key.sym) {
    case SDLK_TAB:
        return "Tab";
    case SDLK_HOME:
        return "Home";
    // Named as the unshifted key, so that a layout's Shift+= ("+") still finds "=".
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
        return shift + "-";
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
        return shift + "=";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return "Enter";
    case SDLK_LEFTBRACKET:
        return shift + "[";
    case SDLK_RIGHTBRACKET:
        return shift + "]";
    default:
        return std::nullopt;
    }
}

// The characters themselves come as text input, which knows the keyboard's layout and Shift.
void DrovikIOPelmoInputController::typeEntryKey(const SDL_Keysym& key)
{
    switch (key.sym) {
    case SDLK_BACKSPACE:
        typedText += '\b';
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        typedText += '\r';
        break;
    case SDLK_ESCAPE:
        typedText += '\x1b';
        textEntryOpen = false;
        break;
    case SDLK_v:
        if (key.mod & KMOD_CTRL) {
            typePasted(SDL_GetClipboardText());
        }
        break;
    default:
        break;
    }
}

// Only the text's characters: a line end or an escape in it is not a key.
void DrovikIOPelmoInputController::typePasted(char* text)
{
    // SDL gives an empty text when there is none, and none only when it ran out of memory.
    if (!text) {
        return;
    }
    for (const char* at = text; *at != '\0'; at++) {
        const auto byte = static_cast<unsigned char>(*at);
        if (byte >= 0x20 && byte != 0x7f) {
            typedText += *at;
        }
    }
    SDL_free(text);
}

bool* DrovikIOPelmoInputController::flagForButton(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return &leftButtonHeld;
    case SDL_BUTTON_MIDDLE:
        return &middleButtonHeld;
    case SDL_BUTTON_RIGHT:
        return &rightButtonHeld;
    default:
        return nullptr;
    }
}

bool* DrovikIOPelmoInputController::flagForKey(SDL_Keycode key)
{
    switch (key) {
    case SDLK_SPACE:
        return &jumpKeyPressed;
    case SDLK_a:
    case SDLK_LEFT:
        return &leftKeyPressed;
    case SDLK_d:
    case SDLK_RIGHT:
        return &rightKeyPressed;
    case SDLK_w:
    case SDLK_UP:
        return &upKeyPressed;
    case SDLK_s:
    case SDLK_DOWN:
        return &downKeyPressed;
    case SDLK_e:
        return &useKeyPressed;
    case SDLK_LCTRL:
        return &crouchKeyPressed;
    case SDLK_LSHIFT:
        return &rotateLeftKeyPressed;
    case SDLK_RSHIFT:
        return &rotateRightKeyPressed;
    default:
        return nullptr;
    }
}
