#pragma once

#include <VostrelEngineGameToolkit/DrovikInputController.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_video.h>

#include <optional>

// Keys, mouse buttons, wheel, window close and touch fingers from SDL's event queue. Ctrl+Z undoes, Ctrl+Y and
// Ctrl+Shift+Z redo, with either Ctrl key, once per key-down (key repeats included); F12 asks for a picture
// and F1 for the help once per press; keyWentDown tells a new press of any key or button. The pointer is
// measured as its distance from the window centre and then held there, which steers like relative mouse mode
// without it. Tab, X, P, R, Enter and the digits 1 to 9 are shortcuts once per press; the shortcut of Enter
// opens a text entry, which then takes every key (typedText) until Escape or its owner closes it; there Ctrl+V
// pastes the clipboard's text and a middle click the primary selection's, as X programs do.
class DrovikIOPelmoInputController : public DrovikInputController {
public:
    DrovikIOPelmoInputController();
    ~DrovikIOPelmoInputController() override = default;

    // Drains SDL's queue; throws std::runtime_error "window is nullptr" before a window is set.
    void pollKey() override;
    // SDL's keyboard and mouse state as of the last poll.
    bool isAnyKeyOrButtonHeld() override;

    // Not owned: the window of the graphics library, set by the IO system.
    SDL_Window* window = nullptr;
    // The first poll hides the system cursor for good.
    bool cursorHidden = false;

private:
    void handleEvent(const SDL_Event& event, int width, int height);
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void handleKeyUp(const SDL_Keysym& key);
    static std::optional<DrovikShortcut> shortcutForKey(const SDL_KeyboardEvent& event);
    static std::optional<DrovikShortcut> boxShortcutForKey(SDL_Keycode key);
    static std::optional<DrovikShortcut> aimAndColorShortcut(SDL_Keycode key);
    void typeEntryKey(const SDL_Keysym& key);
    // Takes the text, as SDL hands it over to be freed.
    void typePasted(char* text);
    bool* flagForKey(SDL_Keycode key);

    // Left Ctrl went into an undo or redo chord: it does not sink the camera again until it is released.
    bool leftControlInChord = false;
};
