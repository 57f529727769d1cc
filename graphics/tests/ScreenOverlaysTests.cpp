#include "RendererTestSupport.h"

#include <Pelmo/PelmoCamera.h>

using namespace PelmoTests;

namespace {

class ScreenOverlaysTest : public OpenRendererTest {
protected:
    std::shared_ptr<PelmoMaterial> overlay(RGB color, int alpha = 255)
    {
        return std::make_shared<PelmoMaterial>(makeSurface(color, alpha));
    }
};

TEST_F(ScreenOverlaysTest, AnImageLiesOverTheSceneAtItsWindowPixels)
{
    // A green cube covering the middle of the window, nearer than anything.
    renderer->addObject(makeTile(green, -0.5f, -0.5f, -1.6f));
    // Covers columns 480 to 543 and rows 260 to 323. The tile behind it spans roughly columns 351
    // to 673 and rows 127 to 449, so the probes just outside the image land on green.
    renderer->showOverlay("red", overlay(red), 480, 260);

    auto image = frame();
    EXPECT_TRUE(near(colorAt(image, 480, 260), red, 0));
    EXPECT_TRUE(near(colorAt(image, 543, 323), red, 0));
    EXPECT_TRUE(near(colorAt(image, 479, 300), green, 0));
    EXPECT_TRUE(near(colorAt(image, 544, 300), green, 0));
    EXPECT_TRUE(near(colorAt(image, 500, 324), green, 0));
}

TEST_F(ScreenOverlaysTest, AlphaBlendsWithTheFrameAndEveryImageCanMoveChangeAndGo)
{
    auto material = overlay(blue, 128);
    renderer->showOverlay("blue", material, 10, 10);
    renderer->showOverlay("red", overlay(red), 200, 10);
    auto image = frame();
    // Blue at alpha 128 over black: 255 * 128 / 255 = 128.
    const RGB halfBlue { 0, 0, 128 };
    EXPECT_TRUE(near(colorAt(image, 40, 40), halfBlue, 1)) << colorAt(image, 40, 40);
    EXPECT_TRUE(near(colorAt(image, 230, 40), red, 0));

    // Showing a name that is already shown moves its image, so the old place must turn black.
    renderer->showOverlay("blue", material, 300, 300);
    refill(material->surface, green);
    // The surface was repainted in place and the material is still the same object; the flag marks
    // its texture as out of date.
    material->needsTextureUpdate = true;
    renderer->hideOverlay("red");
    image = frame();
    EXPECT_TRUE(near(colorAt(image, 40, 40), black, 0));
    EXPECT_TRUE(near(colorAt(image, 230, 40), black, 0));
    EXPECT_TRUE(near(colorAt(image, 330, 330), green, 0));
}

TEST_F(ScreenOverlaysTest, TheImageShownLastLiesOnTopWhateverItsName)
{
    // Each 64 by 64: "b" at 100,100 and "a" over its lower right quarter.
    renderer->showOverlay("b", overlay(blue), 100, 100);
    renderer->showOverlay("a", overlay(red), 132, 132);
    auto image = frame();
    // "b" covers 100 to 163 and "a" covers 132 to 195 in both directions, so 150 lies in both
    // images, 110 only in "b" and 180 only in "a".
    EXPECT_TRUE(near(colorAt(image, 150, 150), red, 0)) << colorAt(image, 150, 150);
    EXPECT_TRUE(near(colorAt(image, 110, 110), blue, 0));

    // Moving or changing an image keeps its place; hiding it and showing it again puts it on top.
    renderer->showOverlay("b", overlay(green), 100, 100);
    image = frame();
    EXPECT_TRUE(near(colorAt(image, 150, 150), red, 0)) << colorAt(image, 150, 150);
    renderer->hideOverlay("b");
    renderer->showOverlay("b", overlay(green), 100, 100);
    image = frame();
    EXPECT_TRUE(near(colorAt(image, 150, 150), green, 0)) << colorAt(image, 150, 150);
    EXPECT_TRUE(near(colorAt(image, 180, 180), red, 0));
}

TEST_F(ScreenOverlaysTest, AnImageWhoseSurfaceGrowsIsDrawnAtItsNewSizeWithoutBeingShownAgain)
{
    auto material = overlay(red);
    renderer->showOverlay("red", material, 100, 100);
    auto image = frame();
    EXPECT_TRUE(near(colorAt(image, 180, 130), black, 0)) << colorAt(image, 180, 130);

    // Twice as wide, in the same material at the same place.
    SDL_FreeSurface(material->surface);
    material->surface = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_RGBA32);
    refill(material->surface, blue);
    material->needsTextureUpdate = true;
    image = frame();
    EXPECT_TRUE(near(colorAt(image, 110, 130), blue, 0)) << colorAt(image, 110, 130);
    EXPECT_TRUE(near(colorAt(image, 180, 130), blue, 0)) << colorAt(image, 180, 130);
    EXPECT_TRUE(near(colorAt(image, 228, 130), black, 0)) << colorAt(image, 228, 130);
}

TEST_F(ScreenOverlaysTest, WithoutImagesTheFrameIsTheScenesAlone)
{
    // Gives the two frames something to compare besides the background.
    renderer->addObject(makeTile(red, -0.5f, -0.5f, -3));
    auto before = frame();
    renderer->showOverlay("blue", overlay(blue), 0, 0);
    renderer->hideOverlay("blue");
    auto after = frame();
    // Samples every seventh pixel. The hidden image would cover 0 to 63 in both directions, so if
    // it were still drawn, 10 by 10 of the samples would fall on it.
    for (int y = 0; y < 576; y += 7) {
        for (int x = 0; x < 1024; x += 7) {
            ASSERT_TRUE(before->getColorAtXY(x, y)->isEqualTo(after->getColorAtXY(x, y))) << x << "," << y;
        }
    }
}

} // namespace
