#pragma once

#include <VostrelEngineGameToolkit/DrovikInputController.h>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_video.h>

#include <functional>
#include <optional>
#include <string>

// Keys, mouse buttons, wheel, window close and touch fingers from SDL's event queue. The held keys set flags;
// every other key is named in shortcuts once per press: letters and digits as typed ("b", "Shift+t"), "-" and "="
// (the keypad's - and + too), "Tab", "Enter", "Home", "F1" to "F12", the keypad's "Keypad1", "Keypad3" and
// "Keypad7" (with Ctrl "Ctrl+Keypad1"); with either Ctrl a letter is a chord ("Ctrl+z", "Ctrl+Shift+z"), named on
// its key repeats too. keyWentDown tells a new press of any key or button. The pointer is measured as its distance
// from the window centre and then held there, which steers like relative mouse mode without it; a free pointer is
// shown and only read where it is. Enter opens a text entry, which then takes every key (typedText) until Escape or
// its owner closes it; there Ctrl+V pastes the clipboard's text and a middle click the primary selection's, as X
// programs do.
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
    // The first poll hides the system cursor, until the pointer is set free.
    bool cursorHidden = false;
    // Sees every event first; those it takes (a click on a control drawn over the scene, say) go no further.
    std::function<bool(const SDL_Event&)> eventTaker;
    // The size touches are placed in, in window units: the window's as it opened, so that the parts of the window
    // read from touches (its halves, its middle) keep their share of it at any size. None: the window's size now.
    int touchWidth = 0;
    int touchHeight = 0;

private:
    // The window's size when the pointer was last held at its centre.
#ifndef __EMSCRIPTEN__
    int centredWidth = 0;
    int centredHeight = 0;
#endif

    void handleEvent(const SDL_Event& event, int width, int height);
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void handleKeyUp(const SDL_Keysym& key);
    // The key's name; none for a key that names nothing, or a repeat that does not count.
    static std::optional<std::string> nameOfKey(const SDL_KeyboardEvent& event);
    void typeEntryKey(const SDL_Keysym& key);
    // Takes the text, as SDL hands it over to be freed.
    void typePasted(char* text);
    bool* flagForKey(SDL_Keycode key);
    bool* flagForButton(Uint8 button);

    // Left Ctrl went into a chord: it does not sink the camera again until it is released.
    bool leftControlInChord = false;
#ifndef __EMSCRIPTEN__
    // As of the last poll; a web page's pointer is never held at the centre.
    bool pointerWasFree = false;
#endif
};
