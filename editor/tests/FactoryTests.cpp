/*
 * Checks how images are read from and written to disk, and how a single pixel is read from a
 * surface. The fixture writes small bitmaps with SDL itself and loads them back through the
 * factory, so the expected colours come from the same formula as the file. Saving is checked the
 * other way round, with SDL_image reading what the factory wrote. The remaining tests pin the
 * error messages for null, missing and undecodable input and the exception for a path that cannot
 * be written.
 */
#include <Voxmere/Factory.h>
#include <Voxmere/SceneSerializer.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using VostrelEngine::CommonTraits::Color;
using VostrelEngine::CommonTraits::Image;
using Voxmere::Factory;
using VoxmereTesting::messageOf;

// Runs in a directory of its own, since images are found by resource names in the working directory.
class FactoryImages : public testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so no image is written into the
    // directory the tests were started from.
    void SetUp() override { ASSERT_EQ(chdir(directory.path.c_str()), 0); }

    // Three by two pixels, see-through to different degrees.
    void writeImage(const std::string& name)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        for (int y = 0; y < 2; y++) {
            for (int x = 0; x < 3; x++) {
                // Rows are reached through the pitch, in bytes, because a surface row may be
                // longer than its pixels.
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
                // Over the six pixels alpha runs 0, 50, 100, 150, 200, 250, so none is fully
                // opaque in the file. Pixel (2, 1) gets red 20, green 20, blue 33 and alpha 250.
                row[x] = SDL_MapRGBA(surface->format, 10 * x, 20 * y, 30 + x + y, (x + 3 * y) * 50);
            }
        }
        ASSERT_EQ(SDL_SaveBMP(surface, name.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(surface);
    }

    // The alpha of pixel (0, 0) as the file holds it.
    static Uint8 storedAlpha(const std::string& name)
    {
        SDL_Surface* surface = SDL_LoadBMP(name.c_str());
        // Alpha starts at 255 so that a file that fails to load looks opaque and fails the
        // caller's check for 0.
        Uint8 red, green, blue, alpha = 255;
        if (surface != nullptr) {
            SDL_GetRGBA(*static_cast<Uint32*>(surface->pixels), surface->format, &red, &green, &blue, &alpha);
            SDL_FreeSurface(surface);
        }
        return alpha;
    }

    VoxmereTesting::ScratchFolder directory;
};

TEST_F(FactoryImages, PixelsKeepTheirColourAndBecomeOpaque)
{
    writeImage("com.voxmere.tests.transparent");
    // Without this check the test could pass on a file that had lost its transparency before the
    // factory read it.
    ASSERT_EQ(storedAlpha("com.voxmere.tests.transparent"), 0);

    auto image
        = Factory::screenshotFromPath(std::make_shared<VostrelCommonTraits::Path>("com.voxmere.tests.transparent"));

    ASSERT_EQ(image->getWidth(), 3);
    ASSERT_EQ(image->getHeight(), 2);
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++) {
            auto color = image->getColorAtXY(x, y);
            EXPECT_EQ(color->asString(),
                      std::make_shared<VostrelEngine::CommonTraits::Color>(10 * x, 20 * y, 30 + x + y, 255)->asString())
                << x << "," << y;
        }
    }
}

TEST_F(FactoryImages, ImageFromPathIsTheScreenshotOfThePath)
{
    writeImage("com.voxmere.tests.image");
    auto path = std::make_shared<VostrelCommonTraits::Path>("com.voxmere.tests.image");

    auto image = Factory::imageFromPath(path);
    auto screenshot = Factory::screenshotFromPath(path);

    ASSERT_EQ(image->getWidth(), screenshot->getWidth());
    ASSERT_EQ(image->getHeight(), screenshot->getHeight());
    for (int y = 0; y < image->getHeight(); y++) {
        for (int x = 0; x < image->getWidth(); x++) {
            EXPECT_TRUE(image->getColorAtXY(x, y)->isEqualTo(screenshot->getColorAtXY(x, y))) << x << "," << y;
        }
    }
}

TEST_F(FactoryImages, MissingOrUnreadableFilesAreReported)
{
    // The file exists but holds no image, so it takes the decoding failure rather than the missing
    // file; both must give the same message.
    std::system("echo not an image > com.voxmere.tests.text");

    for (const std::string name : { "com.voxmere.tests.missing", "com.voxmere.tests.text" }) {
        auto path = std::make_shared<VostrelCommonTraits::Path>(name);
        EXPECT_EQ(messageOf([&] { Factory::screenshotFromPath(path); }), "No image at path: " + name);
        EXPECT_EQ(messageOf([&] { Factory::imageFromPath(path); }), "No image at path: " + name);
    }
}

TEST(Factory, ANullPathIsReported)
{
    const std::string message = "Can't load screenshot/image from path, because Path object is null";
    EXPECT_EQ(messageOf([] { Factory::screenshotFromPath(nullptr); }), message);
    EXPECT_EQ(messageOf([] { Factory::imageFromPath(nullptr); }), message);
}

TEST(Factory, ReadsPixelsAsTheSceneSerializerDoes)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    // Pixel (1, 1) lies one pitch down and three bytes in, at one byte per channel. The pitch is
    // used because a row of two such pixels, 6 bytes, may be padded.
    auto* pixel = static_cast<Uint8*>(surface->pixels) + surface->pitch + 3;
    pixel[0] = 1;
    pixel[1] = 2;
    pixel[2] = 3;

    // The byte at the lowest address ends up in the lowest bits: 1 + (2 << 8) + (3 << 16) is
    // 0x030201.
    EXPECT_EQ(Factory::getPixel(surface, 1, 1), 0x030201u);
    EXPECT_EQ(Voxmere::SceneSerializer::getPixel(surface, 1, 1), Factory::getPixel(surface, 1, 1));
    SDL_FreeSurface(surface);
}

TEST(Factory, SavePNGStoresEveryPixelWithItsFourChannels)
{
    auto image = std::make_shared<Image>(3, 2);
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++) {
            // The channels differ from one another, so a swapped order would show. Pixel (2, 1) is
            // stored as 20, 101, 200, 252.
            image->setColorAtXY(std::make_shared<Color>(10 * x, 100 + y, 200, 255 - x - y), x, y);
        }
    }
    VoxmereTesting::ScratchFolder folder;
    const auto path = folder.path / "savePNG.png";
    Factory::savePNG(image, path.string());

    // Read with SDL_image and not with the factory, whose loading makes pixels opaque and would
    // hide a lost alpha.
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts red, green, blue and alpha at byte offsets 0 to 3 on either byte order, whatever
    // layout the decoder chose. The conversion makes a new surface, so the loaded one can be freed
    // at once.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 3);
    ASSERT_EQ(surface->h, 2);
    for (int y = 0; y < 2; y++) {
        for (int x = 0; x < 3; x++) {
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

TEST(Factory, SavePNGReportsAFileThatCannotBeWritten)
{
    auto image = std::make_shared<Image>(1, 1);
    // The parent folder does not exist, so the file cannot be opened for writing.
    EXPECT_THROW(Factory::savePNG(image, "/nonexistent-folder/frame.png"), std::runtime_error);
}

} // namespace
