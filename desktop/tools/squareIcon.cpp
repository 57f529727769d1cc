// squareIcon IN OUT SIZE : the middle square of the picture IN, scaled to SIZE by SIZE pixels, written to OUT
// as PNG. Makes the program's icon from the converter's picture of a scene (desktop/make-icon.sh).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 4 || std::atoi(argv[3]) <= 0) {
        std::fprintf(stderr, "Usage: squareIcon IN OUT SIZE\n");
        return 1;
    }
    const int size = std::atoi(argv[3]);
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "squareIcon: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    const int side = std::min(picture->w, picture->h);
    const SDL_Rect square { (picture->w - side) / 2, (picture->h - side) / 2, side, side };
    const bool written = SDL_SoftStretchLinear(picture, &square, icon, nullptr) == 0 && IMG_SavePNG(icon, argv[2]) == 0;
    if (!written) {
        std::fprintf(stderr, "squareIcon: cannot write %s: %s\n", argv[2], SDL_GetError());
    }
    SDL_FreeSurface(icon);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(loaded);
    return written ? 0 : 1;
}
