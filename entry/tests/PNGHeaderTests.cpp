/*
 * Tests reading a PNG's size from its first bytes, and the early size check built on it. The
 * images are put together here from chunks, so headers can be cut short, mislabelled or huge
 * without files to ship. One test has SDL_image load such an image, which shows that the builder
 * itself makes valid PNGs. The memory test then compares the process's peak use before and after
 * the check to show that a large reference is not decoded.
 */
#include "PNGHeader.h"
#include "ScreenshotValidator.h"

#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

const std::string signature = "\x89PNG\r\n\x1a\n";

// Most significant byte first, as PNG stores its numbers: 1024 becomes the bytes 0, 0, 4, 0.
std::string bigEndian(std::uint32_t value)
{
    return { char(value >> 24), char(value >> 16 & 0xff), char(value >> 8 & 0xff), char(value & 0xff) };
}

// The length counts the data alone, while the checksum covers the type and the data. An empty
// chunk such as IEND therefore has length 0 but still a checksum.
std::string chunk(const std::string& type, const std::string& data)
{
    const std::string typed = type + data;
    auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + typed + bigEndian(static_cast<std::uint32_t>(crc));
}

// The last five bytes are given with an explicit length, because a string made from the bare
// literal would end at its first zero byte.
std::string headerChunk(std::uint32_t width, std::uint32_t height)
{
    // 8 bits a channel, RGB, no interlacing.
    return chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x02\0\0\0", 5));
}

// A whole, valid black PNG: a big one compresses to a small file, row by row, without its pixels in memory.
std::string blackPNG(std::uint32_t width, std::uint32_t height)
{
    // Zeroed, so that zlib uses its own allocation functions.
    z_stream stream {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    // One filter byte, 0 for no filter, then three bytes a pixel: 22 bytes for a width of 7. The
    // same row is fed in for each line of the image.
    const std::vector<Bytef> row(1 + 3 * std::size_t(width), 0);
    std::string compressed;
    std::vector<Bytef> out(1 << 16);
    for (std::uint32_t y = 0; y < height; y++) {
        stream.next_in = const_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer means deflate may have more to give, so it is called again until
        // space is left over. By then the row has been consumed.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            compressed.append(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return signature + headerChunk(width, height) + chunk("IDAT", compressed) + chunk("IEND", "");
}

// VmHWM is the highest resident size the process has had, in units of 1024 bytes. The result is 0
// when the entry cannot be read.
std::size_t peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        std::size_t kibibytes = 0;
        if (name == "VmHWM:" && status >> kibibytes) {
            return kibibytes * 1024;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return 0;
}

struct HeaderCase {
    const char* name;
    std::string bytes;
    // The width read, or 0 when nothing is read; the height is always 3.
    long long width;
};

// GoogleTest finds this by its name and prints the case's name instead of its raw bytes.
void PrintTo(const HeaderCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class PNGHeaderTest : public testing::TestWithParam<HeaderCase> { };

TEST_P(PNGHeaderTest, ReadsTheSizeOnlyFromAWholeFirstHeaderChunk)
{
    auto header = PNGHeader::read(GetParam().bytes);
    // An ASSERT on presence first: a width of 0 in the case stands for no header at all.
    ASSERT_EQ(header.has_value(), GetParam().width != 0);
    if (header) {
        EXPECT_EQ(header->width, GetParam().width);
        EXPECT_EQ(header->height, 3);
    }
}

// The size needs 24 bytes: 8 of signature, then 4 each for length, type, width and height. Hence
// 16 bytes of the header chunk suffice and 15 do not. The width 4000000000 is above the range of a
// signed 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Starts, PNGHeaderTest,
    testing::Values(HeaderCase { "WholeFile", blackPNG(7, 3), 7 },
                    HeaderCase { "JustTheSize", signature + headerChunk(4000000000u, 3).substr(0, 16), 4000000000LL },
                    HeaderCase { "OneByteShort", signature + headerChunk(4000000000u, 3).substr(0, 15), 0 },
                    HeaderCase { "Empty", "", 0 },
                    HeaderCase { "OtherSignature", "\x89PNH\r\n\x1a\n" + headerChunk(7, 3), 0 },
                    HeaderCase { "OtherFirstChunk", signature + chunk("tEXt", std::string(13, 'a')), 0 },
                    HeaderCase { "HeaderOfOtherLength", signature + chunk("IHDR", std::string(14, 'a')), 0 }),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST(PNGHeader, TheImagesWrittenHereAreWholePNGs)
{
    const auto bytes = blackPNG(7, 3);
    // The final 1 makes SDL_image close the memory stream, also when loading fails.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    ASSERT_NE(surface, nullptr) << IMG_GetError();
    EXPECT_EQ(surface->w, 7);
    EXPECT_EQ(surface->h, 3);
    SDL_FreeSurface(surface);
}

TEST(PNGHeader, AFileThatIsMissingHasNoHeader)
{
    EXPECT_FALSE(PNGHeader::readFile("no such reference image").has_value());
}

TEST(ScreenshotValidator, AHugeReferenceOfAnotherSizeFailsOnItsHeaderAlone)
{
    VoxmereTesting::ScratchFolder folder;
    const std::string path = (folder.path / "huge-reference.png").string();
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is read.
        std::ofstream(path, std::ios::binary) << blackPNG(8000, 8000);
    }
    auto screenshot = std::make_shared<VostrelEngine::CommonTraits::Image>(1024, 576);
    // Taken after the PNG is built and written, because the peak never falls: memory used for that
    // would otherwise count against the check.
    const auto peakBefore = peakResidentBytes();

    VoxmereTesting::CoutCapture capture;
    const bool mayMatch = ScreenshotValidator::referenceFileMayMatch(path, screenshot);
    const auto output = capture.take();

    EXPECT_FALSE(mayMatch);
    EXPECT_EQ(output, "ScrenshotValidator - screenshot have different width? so fail\n");
    // Decoding it would take 8000 * 8000 pixels.
    EXPECT_LT(peakResidentBytes() - peakBefore, 16u << 20);
}

TEST(ScreenshotValidator, AReferenceWhoseSizeCannotBeToldIsLeftToTheFullComparison)
{
    auto screenshot = std::make_shared<VostrelEngine::CommonTraits::Image>(2, 2);
    VoxmereTesting::CoutCapture capture;
    EXPECT_TRUE(ScreenshotValidator::referenceFileMayMatch("no such reference image", screenshot));
    EXPECT_TRUE(ScreenshotValidator::referenceFileMayMatch("no such reference image", nullptr));
    EXPECT_EQ(capture.take(), "");
}

} // namespace
