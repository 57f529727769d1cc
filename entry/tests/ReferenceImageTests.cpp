// The shipped reference image is checked against the geometry of the self-check scene, worked out here from
// first principles rather than taken from the renderer: the camera at the origin looking along -z, a
// perspective with a vertical field-of-view argument of 45 (radians, as the renderer passes it), aspect
// 1024 / 576, and the yellow unit cursor cube in cell (0, 0, -6). Seen from the origin only its face at
// z = -5 shows (the faces at x = 0 and y = 0 are edge-on), so the image is black apart from that face's
// rectangle; pixels crossed by its edges may be a blend of the two colours.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

constexpr int width = 1024;
constexpr int height = 576;

struct Rectangle {
    double left;
    double right;
    double top;
    double bottom;
};

// Image coordinates, y down, of the near face from (0, 0, -5) to (1, 1, -5).
Rectangle cursorFace()
{
    const double focal = 1 / std::tan(45.0 / 2);
    const double aspect = double(width) / height;
    const double distance = 5;
    const double ndcRight = focal / aspect * 1 / distance;
    const double ndcTop = focal * 1 / distance;
    return { width / 2.0, (ndcRight + 1) / 2 * width, height - (ndcTop + 1) / 2 * height, height / 2.0 };
}

class ReferenceImage : public testing::Test {
protected:
    void SetUp() override
    {
        SDL_Surface* loaded = IMG_Load(REFERENCE_IMAGE);
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(surface, nullptr);
    }

    void TearDown() override { SDL_FreeSurface(surface); }

    const std::uint8_t* pixel(int x, int y) const
    {
        return static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
    }

    SDL_Surface* surface = nullptr;
};

TEST_F(ReferenceImage, IsAFrameOfTheWindowSize)
{
    EXPECT_EQ(surface->w, width);
    EXPECT_EQ(surface->h, height);
}

TEST(ReferenceImageGeometry, CursorFaceSpansAboutOneHundredPixelsRightOfAndAboveTheCentre)
{
    const auto face = cursorFace();
    EXPECT_NEAR(face.right, 615.2532, 1e-3);
    EXPECT_NEAR(face.top, 184.7468, 1e-3);
}

TEST_F(ReferenceImage, IsBlackWithTheYellowCursorFace)
{
    ASSERT_EQ(surface->w, width);
    ASSERT_EQ(surface->h, height);
    const auto face = cursorFace();
    int yellow = 0;
    int wrong = 0;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            const auto* rgba = pixel(x, y);
            const bool inside = x >= face.left && x + 1 <= face.right && y >= face.top && y + 1 <= face.bottom;
            const bool outside = x + 1 <= face.left || x >= face.right || y + 1 <= face.top || y >= face.bottom;
            bool expected;
            if (inside) {
                expected = rgba[0] == 255 && rgba[1] == 255 && rgba[2] == 0;
            } else if (outside) {
                expected = rgba[0] == 0 && rgba[1] == 0 && rgba[2] == 0;
            } else {
                // Crossed by an edge: somewhere between black and yellow.
                expected = rgba[0] == rgba[1] && rgba[2] == 0;
            }
            expected = expected && rgba[3] == 255;
            yellow += rgba[0] == 255 && rgba[1] == 255 && rgba[2] == 0;
            if (!expected && wrong++ < 10) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << int(rgba[0]) << " " << int(rgba[1]) << " "
                              << int(rgba[2]) << " " << int(rgba[3])
                              << (inside    ? " inside"
                                  : outside ? " outside"
                                            : " on an edge");
            }
        }
    }
    EXPECT_EQ(wrong, 0);
    // Columns 512 to 614 and rows 185 to 287 lie wholly inside the face.
    EXPECT_GE(yellow, 103 * 103);
    EXPECT_LE(yellow, 104 * 104);
}

} // namespace
