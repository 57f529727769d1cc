/*
 * Runs a ScreenshotValidator on generated images and checks both its verdict and the exact text it
 * prints. filledImage gives images of one size the same pixels, so a test creates a mismatch
 * either by choosing another size or by overwriting pixels of one copy. validate captures standard
 * output around the isValid call and hands the verdict and the text back together as an Outcome.
 * The parameterized suite repeats the single-pixel case over several sizes and positions.
 */
#include "ScreenshotValidator.h"

#include <VoxmereTesting/ErrorMessage.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using VostrelEngine::CommonTraits::Color;
using VostrelEngine::CommonTraits::Image;
using VoxmereTesting::messageOf;

std::shared_ptr<Image> filledImage(int width, int height)
{
    auto image = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            // Red follows the column and green the row, both wrapping at 256, so a report that
            // read the wrong pixel usually shows other numbers. Pixel (300, 575) gets red 44 and
            // green 63.
            image->setColorAtXY(std::make_shared<Color>(x % 256, y % 256, 7, 255), x, y);
        }
    }
    return image;
}

struct Outcome {
    bool valid;
    std::string output;
};

Outcome validate(std::shared_ptr<Image> reference, std::shared_ptr<Image> screenshot)
{
    ScreenshotValidator validator(reference);
    testing::internal::CaptureStdout();
    // The verdict is taken before GetCapturedStdout, which ends the capture. The validator is
    // built before the capture starts, so the output holds only what isValid prints.
    const bool valid = validator.isValid(screenshot);
    return { valid, testing::internal::GetCapturedStdout() };
}

TEST(ScreenshotValidator, RefusesAMissingReference)
{
    EXPECT_EQ(messageOf([] { ScreenshotValidator validator(nullptr); }),
              "Can't initialize ScreenshotValidator - perfect screenshot is null");
}

TEST(ScreenshotValidator, FailsWithoutScreenshot)
{
    const auto outcome = validate(filledImage(4, 3), nullptr);
    EXPECT_FALSE(outcome.valid);
    EXPECT_EQ(outcome.output, "ScrenshotValidator - screenshot is empty so fail\n");
}

TEST(ScreenshotValidator, FailsOnAnotherSizeEvenWhenOnlyTheHeightDiffers)
{
    // The sizes differ from 4x3 in width only, in height only, and in both with the same 12
    // pixels, so comparing widths or pixel counts alone would not pass. All three expect the same
    // message, with no line of sizes before it.
    for (auto [width, height] : { std::pair { 5, 3 }, std::pair { 4, 2 }, std::pair { 3, 4 } }) {
        const auto outcome = validate(filledImage(4, 3), filledImage(width, height));
        EXPECT_FALSE(outcome.valid) << width << "x" << height;
        EXPECT_EQ(outcome.output, "ScrenshotValidator - screenshot have different width? so fail\n")
            << width << "x" << height;
    }
}

TEST(ScreenshotValidator, PassesEqualImages)
{
    const auto outcome = validate(filledImage(1024, 576), filledImage(1024, 576));
    EXPECT_TRUE(outcome.valid);
    EXPECT_EQ(outcome.output,
              "screenshotWidth: 1024 ; screenshotHeight: 576\nScrenshotValidator - screenshot checks passed\n");
}

struct Difference {
    int width;
    int height;
    int x;
    int y;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of Difference.
void PrintTo(const Difference& difference, std::ostream* stream)
{
    *stream << "pixel " << difference.x << "," << difference.y << " of " << difference.width << " by "
            << difference.height;
}

class ScreenshotValidatorDifference : public testing::TestWithParam<Difference> { };

TEST_P(ScreenshotValidatorDifference, ReportsTheDifferingPixel)
{
    const auto [width, height, x, y] = GetParam();
    auto screenshot = filledImage(width, height);
    // Blue is 7 throughout the filled image, so a blue of 3 differs at any position, even where
    // red and green happen to match.
    screenshot->setColorAtXY(std::make_shared<Color>(1, 2, 3, 255), x, y);
    const auto outcome = validate(filledImage(width, height), screenshot);
    EXPECT_FALSE(outcome.valid);
    EXPECT_EQ(outcome.output,
              "screenshotWidth: " + std::to_string(width) + " ; screenshotHeight: " + std::to_string(height)
                  + "\nScreenshotValidator - screenshots are not equal at x" + std::to_string(x) + " y "
                  + std::to_string(y)
                  + "\nscreenshot pixel: red: 1 green: 2 blue: 3 alpha: 255\nperfect screenshot "
                    "pixel: red: "
                  + std::to_string(x % 256) + " green: " + std::to_string(y % 256) + " blue: 7 alpha: 255\n");
}

// The positions cover the first pixel, the middle, the last row, the last column and the last
// pixel, then images one pixel wide or high, where a wrong loop bound or a swapped axis would
// show.
INSTANTIATE_TEST_SUITE_P(EveryPixelCounts, ScreenshotValidatorDifference,
                         testing::Values(Difference { 1024, 576, 0, 0 }, Difference { 1024, 576, 512, 288 },
                                         Difference { 1024, 576, 300, 575 }, Difference { 1024, 576, 1023, 100 },
                                         Difference { 1024, 576, 1023, 575 }, Difference { 1, 1, 0, 0 },
                                         Difference { 1, 5, 0, 4 }, Difference { 5, 1, 4, 0 }),
                         [](const testing::TestParamInfo<Difference>& info) {
                             // GoogleTest requires unique test names of letters, digits and
                             // underscores, hence the underscore between the coordinates, as in
                             // Size1024x576At300_575.
                             const auto& difference = info.param;
                             return "Size" + std::to_string(difference.width) + "x" + std::to_string(difference.height)
                                    + "At" + std::to_string(difference.x) + "_" + std::to_string(difference.y);
                         });

TEST(ScreenshotValidator, AlphaAloneIsADifference)
{
    auto screenshot = filledImage(3, 3);
    // The fill at (1, 1) is already 1, 1, 7 with alpha 255, so only the alpha changes.
    screenshot->setColorAtXY(std::make_shared<Color>(1, 1, 7, 0), 1, 1);
    const auto outcome = validate(filledImage(3, 3), screenshot);
    EXPECT_FALSE(outcome.valid);
    EXPECT_NE(outcome.output.find("not equal at x1 y 1\nscreenshot pixel: red: 1 green: 1 blue: 7 alpha: 0\n"),
              std::string::npos)
        << outcome.output;
}

TEST(ScreenshotValidator, StopsAtTheFirstDifferenceRowByRow)
{
    auto screenshot = filledImage(6, 4);
    // Row by row, (5, 2) is pixel 17 and (1, 3) is pixel 19, so (5, 2) must be reported. A scan by
    // columns would meet (1, 3) first.
    screenshot->setColorAtXY(std::make_shared<Color>(9, 9, 9, 255), 1, 3);
    screenshot->setColorAtXY(std::make_shared<Color>(9, 9, 9, 255), 5, 2);
    const auto outcome = validate(filledImage(6, 4), screenshot);
    EXPECT_FALSE(outcome.valid);
    EXPECT_NE(outcome.output.find("not equal at x5 y 2\n"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("x1 y 3"), std::string::npos) << outcome.output;
}

} // namespace
