#include "PngBytes.h"

#include <VoxmereFormats/PictureReader.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VoxmereFormats::PictureReader;
using VoxmereScene::Cube;

struct PictureCase {
    const char* name;
    std::string png;
    int depth;
    std::vector<Cube> cubes;
};

void PrintTo(const PictureCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class PictureReaderTest : public testing::TestWithParam<PictureCase> { };

TEST_P(PictureReaderTest, MakesACubeOfEveryPixelAtLeastHalfOpaqueUprightFromTheBottomLeft)
{
    const PictureCase& test = GetParam();
    const auto reading = PictureReader::read(test.png, test.depth);
    EXPECT_TRUE(reading.unchanged());
    EXPECT_THAT(reading.scene.cubes(), testing::UnorderedElementsAreArray(test.cubes));
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureReaderTest,
    testing::Values(
        // Top row: opaque, just under half and just at half; bottom row: clear, most and whole.
        PictureCase { "AlphaFrom128",
                      PngBytes::rgba(3, { { 255, 0, 0, 255 },
                                          { 0, 255, 0, 127 },
                                          { 0, 0, 255, 128 },
                                          { 1, 2, 3, 0 },
                                          { 9, 8, 7, 200 },
                                          { 4, 5, 6, 255 } }),
                      1,
                      { { { 0, 1, 0 }, { 255, 0, 0 } },
                        { { 2, 1, 0 }, { 0, 0, 255 } },
                        { { 1, 0, 0 }, { 9, 8, 7 } },
                        { { 2, 0, 0 }, { 4, 5, 6 } } } },
        // Colour type 2: every pixel is whole.
        PictureCase { "RgbWithoutAlpha",
                      PngBytes::file(2, 1, 8, 2, { std::string("\x10\x20\x30\x40\x50\x60", 6) }),
                      1,
                      { { { 0, 0, 0 }, { 0x10, 0x20, 0x30 } }, { { 1, 0, 0 }, { 0x40, 0x50, 0x60 } } } },
        // Colour type 3 with the palette's first entry transparent.
        PictureCase { "PaletteWithATransparentEntry",
                      PngBytes::file(3, 1, 8, 3, { std::string("\x00\x01\x02", 3) },
                                     PngBytes::chunk("PLTE", std::string("\0\0\0\xff\0\0\0\0\xff", 9))
                                         + PngBytes::chunk("tRNS", std::string(1, '\0'))),
                      1,
                      { { { 1, 0, 0 }, { 255, 0, 0 } }, { { 2, 0, 0 }, { 0, 0, 255 } } } },
        PictureCase { "ThreeDeepTowardMinusZ",
                      PngBytes::rgba(1, { { 7, 7, 7, 255 }, { 0, 0, 0, 0 } }),
                      3,
                      { { { 0, 1, 0 }, { 7, 7, 7 } }, { { 0, 1, -1 }, { 7, 7, 7 } }, { { 0, 1, -2 }, { 7, 7, 7 } } } }),
    [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

struct RefusalCase {
    const char* name;
    std::string bytes;
    int depth;
    const char* message;
};

void PrintTo(const RefusalCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class PictureReaderRefusalTest : public testing::TestWithParam<RefusalCase> { };

TEST_P(PictureReaderRefusalTest, RefusesWithTheReason)
{
    const RefusalCase& test = GetParam();
    try {
        PictureReader::read(test.bytes, test.depth);
        FAIL() << "read";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(test.message));
    }
}

const std::string onePixel = PngBytes::rgba(1, { { 1, 1, 1, 255 } });

// Only the header: a picture too large is refused before anything would be decoded.
std::string headerOnly(std::uint32_t width, std::uint32_t height)
{
    return PngBytes::signature + PngBytes::header(width, height, 8, 6);
}

// 4096 by 2048 opaque white pixels at one bit each.
std::string largeWhite()
{
    return PngBytes::file(4096, 2048, 1, 0, std::vector<std::string>(2048, std::string(512, '\xff')));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PictureReaderRefusalTest,
    testing::Values(
        RefusalCase { "Wider", headerOnly(4097, 1), 1,
                      "the picture is 4097 by 1 pixels, and a picture to read has at most 4096 by 4096" },
        RefusalCase { "Taller", headerOnly(1, 4097), 1, "the picture is 1 by 4097 pixels" },
        RefusalCase { "LargestSidesOfAllBits", headerOnly(0xffffffff, 0xffffffff), 1,
                      "the picture is 4294967295 by 4294967295 pixels" },
        RefusalCase { "OtherFile", "GIF89a", 1, "it is no PNG picture" },
        RefusalCase { "HeaderNotFirst",
                      PngBytes::signature + PngBytes::chunk("tEXt", std::string("Comment\0made here", 17)), 1,
                      "it does not begin with its header" },
        RefusalCase { "CutInItsSize", onePixel.substr(0, 20), 1, "it ends before its size" },
        RefusalCase { "CutInItsPixels", onePixel.substr(0, onePixel.size() - 20), 1, "no readable PNG picture" },
        // The decoder would read on past the end for the gibibyte its length claims.
        RefusalCase { "ChunkLongerThanTheFile",
                      PngBytes::signature + PngBytes::header(1, 1, 8, 6)
                          + PngBytes::chunk("tRNS", std::string(1, '\0')).replace(0, 4, "\x40\0\0\x01", 4)
                          + onePixel.substr(33),
                      1, "the chunk at byte 33 has 1073741825 bytes, more than the file holds" },
        RefusalCase { "NoLastChunk", onePixel.substr(0, onePixel.size() - 12), 1, "it ends before its last chunk" },
        RefusalCase { "NoDepth", onePixel, 0, "a pixel is from 1 to 256 cells deep, not 0" },
        RefusalCase { "TooDeep", onePixel, 257, "a pixel is from 1 to 256 cells deep, not 257" },
        RefusalCase { "MoreCubesThanAFullModel", largeWhite(), 3,
                      "8388608 pixels 3 cells deep make 25165824 cubes, and a picture makes at most 16777216" }),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

} // namespace
