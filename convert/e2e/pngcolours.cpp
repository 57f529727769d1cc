// pngcolours FILE X,Y...   prints the image's "WIDTH HEIGHT", then "R G B" of each point, one line per point
// Lets the end-to-end tests look at the pictures the converter writes.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pngcolours FILE X,Y...\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    SDL_Surface* image = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (image == nullptr) {
        std::fprintf(stderr, "pngcolours: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    std::printf("%d %d\n", image->w, image->h);
    for (int index = 2; index < argc; index++) {
        int x = 0;
        int y = 0;
        if (std::sscanf(argv[index], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= image->w || y >= image->h) {
            std::fprintf(stderr, "pngcolours: %s is no point of the image\n", argv[index]);
            return 1;
        }
        const auto* pixel = static_cast<const Uint8*>(image->pixels) + y * image->pitch + 4 * x;
        std::printf("%d %d %d\n", pixel[0], pixel[1], pixel[2]);
    }
    SDL_FreeSurface(image);
    SDL_FreeSurface(loaded);
    return 0;
}
