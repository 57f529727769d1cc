// pngpixel FILE X Y R G B
// Rewrites one pixel of an image file as an opaque colour and stores the file as PNG again, so that the
// end-to-end tests can hand the self-check a reference that differs in exactly that pixel.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: pngpixel FILE X Y R G B\n");
        return 2;
    }
    const char* path = argv[1];
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded) {
        std::fprintf(stderr, "pngpixel: %s\n", IMG_GetError());
        return 1;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) {
        std::fprintf(stderr, "pngpixel: no pixel %d,%d\n", x, y);
        return 1;
    }
    std::uint8_t* pixel = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
    for (int channel = 0; channel < 3; channel++) {
        pixel[channel] = static_cast<std::uint8_t>(std::atoi(argv[4 + channel]));
    }
    pixel[3] = 255;
    const int result = IMG_SavePNG(surface, path);
    SDL_FreeSurface(surface);
    if (result != 0) {
        std::fprintf(stderr, "pngpixel: %s\n", IMG_GetError());
        return 1;
    }
    return 0;
}
