/*
 * Saves small images through PictureFiles into a scratch folder and compares the folder's listing,
 * the files' contents and the error texts. PictureFiles gets a folder with a base name and picks
 * the first free number for each picture. The failure tests also check that neither a reserved
 * name nor a hidden temporary file stays behind, so the listing has to include hidden files.
 */
#include <Voxmere/PictureFiles.h>
#include <VoxmereTesting/ChildRun.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using VostrelEngine::CommonTraits::Color;
using VostrelEngine::CommonTraits::Image;
using VoxmereTesting::messageOf;

class PictureFilesTest : public testing::Test {
protected:
    std::set<std::string> names() const { return VoxmereTesting::listing(folder); }

    VoxmereTesting::ScratchFolder scratch;
    // A reference into scratch, which therefore has to be declared first.
    const fs::path& folder = scratch.path;
};

TEST_F(PictureFilesTest, TakesTheFreeNumbersAndLeavesOtherFilesAlone)
{
    // Text instead of real pictures, so that an overwritten file would be noticed by its contents.
    std::ofstream(folder / "castle-1.png") << "first";
    std::ofstream(folder / "castle-3.png") << "third";
    auto image = std::make_shared<Image>(2, 1);
    // Red beside blue, so that swapped colour channels or swapped columns would show in the pixels
    // read back.
    image->setColorAtXY(std::make_shared<Color>(255, 0, 0, 255), 0, 0);
    image->setColorAtXY(std::make_shared<Color>(0, 0, 255, 255), 1, 0);
    Voxmere::PictureFiles pictures(folder / "castle");

    EXPECT_EQ(pictures.save(image), folder / "castle-2.png");
    // Number 3 is taken, so the number after 2 is 4.
    EXPECT_EQ(pictures.save(image), folder / "castle-4.png");

    EXPECT_EQ(names(), (std::set<std::string> { "castle-1.png", "castle-2.png", "castle-3.png", "castle-4.png" }));
    EXPECT_EQ(VoxmereTesting::readFile(folder / "castle-1.png"), "first");
    EXPECT_EQ(VoxmereTesting::readFile(folder / "castle-3.png"), "third");
    SDL_Surface* loaded = IMG_Load((folder / "castle-4.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converted to three bytes per pixel in the order red, green, blue, whatever format the PNG
    // was loaded in. Two pixels in a single row are then six bytes, and the pitch does not matter.
    SDL_Surface* saved = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(saved->w, 2);
    const auto* pixels = static_cast<const unsigned char*>(saved->pixels);
    EXPECT_EQ(std::vector<int>(pixels, pixels + 6), (std::vector<int> { 255, 0, 0, 0, 0, 255 }));
    SDL_FreeSurface(saved);
}

TEST_F(PictureFilesTest, AFolderThatCannotTakeThePictureIsReportedAndLeftEmpty)
{
    // Making the object for a missing folder does not fail. The error comes from save().
    Voxmere::PictureFiles missing(folder / "gone" / "castle");
    EXPECT_EQ(messageOf([&] { missing.save(std::make_shared<Image>(1, 1)); }),
              "Cannot save the picture " + (folder / "gone" / "castle-1.png").string() + ": No such file or directory");

    // A picture the PNG writer refuses: the reserved name is given back.
    Voxmere::PictureFiles pictures(folder / "castle");
    // An image without pixels. Only the fact of an exception is checked, since "no exception" is
    // what messageOf() returns when nothing was thrown.
    EXPECT_NE(messageOf([&] { pictures.save(std::make_shared<Image>(0, 0)); }), "no exception");
    EXPECT_TRUE(names().empty());
}

// Noise, which PNG cannot squeeze: some hundred kilobytes.
std::shared_ptr<Image> noise(int width, int height)
{
    auto image = std::make_shared<Image>(width, height);
    // A fixed start value gives the same picture in every run.
    std::uint32_t state = 12345;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // Unsigned arithmetic wraps at 32 bits, which is well defined. The three highest bytes
            // become red, green and blue.
            state = state * 1664525u + 1013904223u;
            image->setColorAtXY(std::make_shared<Color>(state >> 24, (state >> 16) & 255, (state >> 8) & 255, 255), x,
                                y);
        }
    }
    return image;
}

TEST_F(PictureFilesTest, APictureThatDoesNotFitOnTheDiskIsReportedAndLeavesNothing)
{
    // Mounting may be impossible where the tests run, and the test is then skipped instead of
    // failing.
    if (!scratch.mountSmallFileSystem(64)) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    Voxmere::PictureFiles pictures(folder / "castle");
    EXPECT_EQ(messageOf([&] { pictures.save(noise(256, 256)); }),
              "Cannot save the picture " + (folder / "castle-1.png").string() + ": No space left on device");
    EXPECT_TRUE(names().empty()) << "neither a picture nor a hidden file may stay";

    // A small one still fits, under the first free name.
    EXPECT_EQ(pictures.save(std::make_shared<Image>(1, 1)), folder / "castle-1.png");
    EXPECT_EQ(names(), std::set<std::string> { "castle-1.png" });
}

TEST_F(PictureFilesTest, HiddenFilesOfPicturesThatKilledEditorsLeftAreRemoved)
{
    // The hidden name holds the base name and the process id of its writer. Only a file with this
    // base and an ended process may go: the second name has the id of this running test, and the
    // third belongs to another base.
    const std::string ofEnded = ".castle.png.tmp-" + std::to_string(VoxmereTesting::endedProcessId()) + "-0";
    const std::string ofLive = ".castle.png.tmp-" + std::to_string(getpid()) + "-7";
    const std::string ofOtherBase = ".tower.png.tmp-" + std::to_string(VoxmereTesting::endedProcessId()) + "-0";
    for (const auto& name : { ofEnded, ofLive, ofOtherBase }) {
        std::ofstream(folder / name) << "half a picture";
    }

    // Making the object is enough to remove the leftovers; no picture has to be saved.
    Voxmere::PictureFiles pictures(folder / "castle");

    EXPECT_EQ(names(), (std::set<std::string> { ofLive, ofOtherBase }));
}

} // namespace
