/*
 * Checks savePNG by writing a small image to the temporary folder, loading it back with SDL_image
 * and comparing each channel of each pixel. A second test checks that a path that cannot be
 * written ends in an exception.
 */
#include "savePNG.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

using VostrelEngine::CommonTraits::Color;
using VostrelEngine::CommonTraits::Image;

TEST(savePNG, StoresEveryPixelWithItsFourChannels)
{
    auto image = std::make_shared<Image>(3, 2);
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++) {
            // The values depend on the position so that swapped axes or channels show: pixel (2,
            // 1) is 20, 101, 200 with alpha 252.
            image->setColorAtXY(std::make_shared<Color>(10 * x, 100 + y, 200, 255 - x - y), x, y);
        }
    }
    const auto path = std::filesystem::path(testing::TempDir()) / "savePNG.png";
    savePNG(image, path.string());

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded surface may have another pixel layout; RGBA32 puts the bytes in the order red,
    // green, blue, alpha on any byte order, as the comparison below reads them.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 3);
    ASSERT_EQ(surface->h, 2);
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++) {
            // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond 4
            // bytes a pixel.
            const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
            EXPECT_EQ(pixel[0], 10 * x);
            EXPECT_EQ(pixel[1], 100 + y);
            EXPECT_EQ(pixel[2], 200);
            EXPECT_EQ(pixel[3], 255 - x - y);
        }
    }
    SDL_FreeSurface(surface);
    std::filesystem::remove(path);
}

TEST(savePNG, ReportsAFileThatCannotBeWritten)
{
    auto image = std::make_shared<Image>(1, 1);
    // The parent folder is absent, so the file cannot be created.
    EXPECT_THROW(savePNG(image, "/nonexistent-folder/frame.png"), std::runtime_error);
}

} // namespace
