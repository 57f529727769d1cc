/*
 * Tests that the image read beside the frames is the same one a plain read would give, and that
 * the reader falls back to a plain read when the early one does not fit. Each test works on a copy
 * of the shipped reference in a scratch folder, with the factory's own reading as the yardstick.
 * Pixels are compared one by one, since both sides are separate image objects.
 */
#include "ReferenceImageReader.h"

#include <Voxmere/Factory.h>

#include <VostrelCommonTraits/Path.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

using VostrelEngine::CommonTraits::Color;
using VostrelEngine::CommonTraits::Image;
using VoxmereTesting::messageOf;
using VoxmereTests::ReferenceImageReader;

constexpr int width = 1024;
constexpr int height = 576;

std::shared_ptr<Image> readByTheFactory(const std::string& path)
{
    return Voxmere::Factory::screenshotFromPath(std::make_shared<VostrelCommonTraits::Path>(path));
}

// Whether both hold the same pixels; a test failure names the first that differs.
testing::AssertionResult samePixels(Image& expected, Image& actual)
{
    // Comes first because the loops take their bounds from the expected image and index both.
    if (expected.getWidth() != actual.getWidth() || expected.getHeight() != actual.getHeight()) {
        return testing::AssertionFailure() << "sizes differ: " << actual.getWidth() << " by " << actual.getHeight();
    }
    for (int y = 0; y < expected.getHeight(); y++) {
        for (int x = 0; x < expected.getWidth(); x++) {
            const Color* want = expected.colorValueAtXY(x, y);
            const Color* got = actual.colorValueAtXY(x, y);
            if (want->red != got->red || want->green != got->green || want->blue != got->blue
                || want->alpha != got->alpha) {
                return testing::AssertionFailure() << "pixel " << x << ", " << y << " differs";
            }
        }
    }
    return testing::AssertionSuccess();
}

std::shared_ptr<Image> frameOf(int frameWidth, int frameHeight)
{
    return std::make_shared<Image>(frameWidth, frameHeight);
}

// Image paths are reverse-domain names in the working directory, as the self-check's is: the tests work in a
// scratch folder that holds a copy of the shipped reference.
struct ReferenceImageReaderTest : testing::Test {
    // The copy is made before the change of folder, so a relative REFERENCE_IMAGE still resolves.
    // The expected image is read after it, by its bare name. A failed ASSERT here keeps the test
    // body from running.
    void SetUp() override
    {
        std::filesystem::copy_file(REFERENCE_IMAGE, folder.path / reference);
        ASSERT_EQ(chdir(folder.path.c_str()), 0);
        expected = readByTheFactory(reference);
    }
    // Runs before the fixture's members are destroyed, so the process has left the scratch folder
    // by the time its object goes.
    void TearDown() override { std::filesystem::current_path(startFolder); }

    // Initialized when the fixture is constructed, ahead of the folder change in SetUp.
    const std::filesystem::path startFolder = std::filesystem::current_path();
    VoxmereTesting::ScratchFolder folder;
    const std::string reference = "com.voxmere.tests.reference";
    std::shared_ptr<Image> expected;
};

TEST_F(ReferenceImageReaderTest, GivesAFrameOfItsSizeTheReferenceAsTheFactoryReadsIt)
{
    ReferenceImageReader reader(reference, width, height);
    auto image = reader.imageForFrame(frameOf(width, height));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(samePixels(*expected, *image));
}

// Whatever the frame and the sizes, the comparison gets the file as it is.
TEST_F(ReferenceImageReaderTest, ReadsTheFileAtTheComparisonWhenTheReadingBesideIsOfNoUse)
{
    struct Case {
        const char* name;
        int readerWidth;
        int readerHeight;
        std::shared_ptr<Image> frame;
    };
    // In the first case frame and reader agree on 100 by 100 and the file's header is what
    // differs; in the second the frame differs in height alone; the third has no frame to compare
    // sizes with.
    const Case cases[] = {
        { "a header of another size than the reader's", 100, 100, frameOf(100, 100) },
        { "a frame of another size than the reader's", width, height, frameOf(width, 10) },
        { "no frame", width, height, nullptr },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ReferenceImageReader reader(reference, each.readerWidth, each.readerHeight);
        auto image = reader.imageForFrame(each.frame);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(samePixels(*expected, *image));
    }
}

TEST_F(ReferenceImageReaderTest, ThrowsAtTheComparisonWhatReadingTheFileThrows)
{
    // A frame of the reader's size, one of another size and none at all have to give the same
    // message, whichever way the image is fetched.
    for (auto frame : { frameOf(width, height), frameOf(1, 1), std::shared_ptr<Image>() }) {
        // Constructed outside messageOf, so an exception thrown by the constructor would fail the
        // test: a missing file must not show before the comparison.
        ReferenceImageReader reader("com.voxmere.tests.missing", width, height);
        EXPECT_EQ(messageOf([&] { reader.imageForFrame(frame); }), "No image at path: com.voxmere.tests.missing");
    }
}

TEST_F(ReferenceImageReaderTest, ReadsTheFileAgainAfterTheFirstComparison)
{
    ReferenceImageReader reader(reference, width, height);
    // Has to come before the file is rewritten: it waits for the reading in the background, which
    // could otherwise meet the new contents.
    auto first = reader.imageForFrame(frameOf(width, height));

    auto changed = std::make_shared<Image>(width, height);
    changed->setColorAtXY(std::make_shared<Color>(255, 0, 0, 255), 3, 4);
    // Overwrites the scratch copy under the same name; the shipped reference is untouched.
    Voxmere::Factory::savePNG(changed, reference);
    auto second = reader.imageForFrame(frameOf(width, height));

    // The first image must keep the old pixels, and the second, asked for with a frame of the same
    // size, must show the new ones. A reader that handed out its first result again would fail
    // here.
    EXPECT_TRUE(samePixels(*expected, *first));
    EXPECT_TRUE(samePixels(*changed, *second));
}

} // namespace
