#include <VoxmereFormats/SliceWriter.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

using VoxmereFormats::SliceWriter;

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 4>> rgba;

    std::array<std::uint8_t, 4> at(int x, int y) const { return rgba[static_cast<std::size_t>(y * width + x)]; }
};

// Decoded by SDL_image as every other program that takes the picture would.
Pixels decoded(const std::string& png)
{
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!surface) {
        ADD_FAILURE() << IMG_GetError();
        return {};
    }
    Pixels pixels { surface->w, surface->h, {} };
    for (int y = 0; y < surface->h; y++) {
        for (int x = 0; x < surface->w; x++) {
            const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
            pixels.rgba.push_back({ pixel[0], pixel[1], pixel[2], pixel[3] });
        }
    }
    SDL_FreeSurface(surface);
    return pixels;
}

// A box 3 wide (x -1 to 1), 2 layers (y 4 and 5) and 2 deep (z 0 and 1): 3 by 4 pixels, the layer y = 4 on
// top, z = 1 the upper row of each layer.
TEST(SliceWriter, EveryLayerAlongYIsAPictureUnderTheOneBelowIt)
{
    VoxmereScene::Scene scene;
    scene.place({ { -1, 4, 1 }, { 10, 20, 30 } });
    scene.place({ { 1, 4, 0 }, { 40, 50, 60 } });
    scene.place({ { 0, 5, 1 }, { 70, 80, 90 } });
    scene.place({ { 1, 5, 0 }, { 255, 255, 255 } });

    const auto writing = SliceWriter::write(scene);
    EXPECT_EQ(writing.layers, 2);
    EXPECT_EQ(writing.width, 3);
    EXPECT_EQ(writing.depth, 2);

    const Pixels pixels = decoded(writing.bytes);
    ASSERT_EQ(pixels.width, 3);
    ASSERT_EQ(pixels.height, 4);
    using Pixel = std::array<std::uint8_t, 4>;
    const Pixel clear { 0, 0, 0, 0 };
    const std::array<std::array<Pixel, 3>, 4> expected { {
        { Pixel { 10, 20, 30, 255 }, clear, clear },
        { clear, clear, Pixel { 40, 50, 60, 255 } },
        { clear, Pixel { 70, 80, 90, 255 }, clear },
        { clear, clear, Pixel { 255, 255, 255, 255 } },
    } };
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 3; x++) {
            EXPECT_EQ(pixels.at(x, y), expected[y][x]) << x << "," << y;
        }
    }
}

TEST(SliceWriter, RefusesAnEmptySceneAndABoxOfTooManyPixels)
{
    EXPECT_THROW(SliceWriter::write(VoxmereScene::Scene()), std::runtime_error);

    VoxmereScene::Scene farApart;
    farApart.place({ { -16777216, 0, -16777216 }, { 1, 1, 1 } });
    farApart.place({ { 16777216, 0, 16777216 }, { 1, 1, 1 } });
    try {
        SliceWriter::write(farApart);
        FAIL() << "written";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "the scene's box is 33554433 by 1 by 33554433 cells, and slices take at most "
                                   "67108864 pixels");
    }
}

} // namespace
