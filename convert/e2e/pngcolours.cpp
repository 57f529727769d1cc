// pngcolours FILE X,Y...   prints the image's "WIDTH HEIGHT", then "R G B" of each point, one line per point
// pngcolours FILE --within R,G,B   prints the image's "WIDTH HEIGHT", then "LEFT TOP RIGHT BOTTOM DIFFERING": the
// box round every pixel of that colour, and how many pixels inside it, one pixel in from its edges (where a shape's
// outline blends with what is behind it), are of another colour
// Lets the end-to-end tests look at the pictures the converter writes.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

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
    const auto colourAt = [&](int x, int y) {
        const auto* pixel = static_cast<const Uint8*>(image->pixels) + y * image->pitch + 4 * x;
        return (pixel[0] << 16) | (pixel[1] << 8) | pixel[2];
    };
    int red = 0;
    int green = 0;
    int blue = 0;
    if (argc == 4 && std::string_view(argv[2]) == "--within"
        && std::sscanf(argv[3], "%d,%d,%d", &red, &green, &blue) == 3) {
        const int colour = (red << 16) | (green << 8) | blue;
        int left = image->w;
        int top = image->h;
        int right = -1;
        int bottom = -1;
        for (int y = 0; y < image->h; y++) {
            for (int x = 0; x < image->w; x++) {
                if (colourAt(x, y) == colour) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        int differing = 0;
        for (int y = top + 1; y < bottom; y++) {
            for (int x = left + 1; x < right; x++) {
                differing += colourAt(x, y) != colour;
            }
        }
        std::printf("%d %d %d %d %d\n", left, top, right, bottom, differing);
        argc = 2;
    }
    for (int index = 2; index < argc; index++) {
        int x = 0;
        int y = 0;
        if (std::sscanf(argv[index], "%d,%d", &x, &y) != 2 || x < 0 || y < 0 || x >= image->w || y >= image->h) {
            std::fprintf(stderr, "pngcolours: %s is no point of the image\n", argv[index]);
            return 1;
        }
        const int colour = colourAt(x, y);
        std::printf("%d %d %d\n", colour >> 16, (colour >> 8) & 255, colour & 255);
    }
    SDL_FreeSurface(image);
    SDL_FreeSurface(loaded);
    return 0;
}
