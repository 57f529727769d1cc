#pragma once

#include <SDL2/SDL_video.h>

namespace VostrelEngine::GameToolkit::PelmoFrontend {

// The window record the frontend facade hands out.
class Window {
public:
    // Whether the window is open; writes a trace line.
    bool getInitialized();

    // Not owned: the graphics library keeps the window until the process ends.
    SDL_Window* sdlWindow = nullptr;
};

} // namespace VostrelEngine::GameToolkit::PelmoFrontend
