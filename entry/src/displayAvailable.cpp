#include "displayAvailable.h"

#include <SDL.h>

#include <string_view>

bool displayAvailable()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // No driver at all: the window's own set-up reports SDL's reason.
        return true;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string_view name = driver ? driver : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return name != "offscreen" && name != "dummy";
}
