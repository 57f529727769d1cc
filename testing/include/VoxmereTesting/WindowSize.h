#pragma once

#include <SDL2/SDL.h>

#include <utility>

namespace VoxmereTesting {

// Width and height together, so that one check compares both and prints both.
inline std::pair<int, int> windowSize(SDL_Window* window)
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return { width, height };
}

} // namespace VoxmereTesting
