/*
 * Reads single pixels from the palette strip's SDL surface to check its size, place, swatches and
 * marker. StripScene builds a strip of three colours for a 1024 by 576 window and converts a
 * swatch index into pixel positions. Repainting is followed through the material's
 * needsTextureUpdate flag and the renderer's recorded calls, and the last test looks at the strip
 * inside a whole editor.
 */
#include "EditorHarness.h"

#include <Voxmere/PaletteStrip.h>
#include <Voxmere/ViewAids.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using testing::ElementsAre;
using VostrelCore::Utils::Shortcuts::toNotNull;
using Voxmere::PaletteStrip;

// The channels are ints, not bytes, so that a failed comparison prints numbers instead of
// characters.
struct Rgba {
    int red, green, blue, alpha;
    bool operator==(const Rgba&) const = default;
};

// GoogleTest finds this function through the argument's namespace, so it has to stay in the same
// one as Rgba.
void PrintTo(const Rgba& color, std::ostream* stream)
{
    *stream << "(" << color.red << ", " << color.green << ", " << color.blue << ", " << color.alpha << ")";
}

const std::vector<VoxmereScene::Color> palette = { { 255, 255, 255 }, { 255, 0, 0 }, { 0, 0, 0 } };

struct StripScene {
    Rgba pixel(int x, int y)
    {
        SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(strip.strip)->material->surface;
        // The pitch is the length of a row in bytes, possibly with padding, so the row is found by
        // byte arithmetic before the cast to 32-bit pixels.
        const auto* row
            = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        Uint8 red, green, blue, alpha;
        SDL_GetRGBA(row[x], surface->format, &red, &green, &blue, &alpha);
        return { red, green, blue, alpha };
    }
    static int swatchLeft(int index)
    {
        // With a padding of 6, a width of 36 and a gap of 8, swatch 1 starts at 6 + 44 = 50.
        return PaletteStrip::padding + index * (PaletteStrip::swatchWidth + PaletteStrip::gap);
    }
    // Just inside the marker's outer edge, left of the swatch, at its middle height.
    Rgba markerPixel(int index) { return pixel(swatchLeft(index) - 4, PaletteStrip::padding + 12); }

    VoxmereTesting::EditorHarness harness;
    // Declared after the harness, whose context it is built on.
    PaletteStrip strip { toNotNull(harness.context), palette, 1024, 576 };
};

constexpr Rgba white { 255, 255, 255, 255 };

TEST(PaletteStrip, SitsAtTheBottomMiddleOfTheWindow)
{
    StripScene scene;
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(scene.strip.strip)->material->surface;
    // That is 136 by 36 pixels, which puts the strip at x = (1024 - 136) / 2 = 444 and y = 576 - 8
    // - 36 = 532.
    EXPECT_EQ(surface->w, 2 * 6 + 3 * 36 + 2 * 8);
    EXPECT_EQ(surface->h, 2 * 6 + 24);
    auto position = DrovikUtils::getObjectPosition(scene.strip.strip);
    EXPECT_EQ(position->x, (1024 - surface->w) / 2);
    EXPECT_EQ(position->y, 576 - 8 - surface->h);
    EXPECT_EQ(*scene.strip.strip->getClassIdentifier(), "Screen Overlay");
}

TEST(PaletteStrip, ShowsEveryColourAndFramesTheCurrentOne)
{
    StripScene scene;
    scene.strip.show(1);

    const std::vector<Rgba> swatches = { { 255, 255, 255, 255 }, { 255, 0, 0, 255 }, { 0, 0, 0, 255 } };
    for (int index = 0; index < 3; index++) {
        // 18 and 12 are half the swatch's width and height, so the pixel read is its centre.
        EXPECT_EQ(scene.pixel(StripScene::swatchLeft(index) + 18, PaletteStrip::padding + 12), swatches[index]);
        // Every swatch has a grey rim, so black shows on the dark band.
        EXPECT_EQ(scene.pixel(StripScene::swatchLeft(index) - 1, PaletteStrip::padding + 12),
                  (Rgba { 110, 110, 110, 255 }));
        // Covers both directions at once: the marker has to be there for swatch 1 and must be
        // missing for the others.
        EXPECT_EQ(scene.markerPixel(index) == white, index == 1) << "swatch " << index;
    }
    // The band between swatches is dark and lets the scene show through.
    EXPECT_EQ(scene.pixel(StripScene::swatchLeft(1) - 5, 2), (Rgba { 0, 0, 0, 170 }));
}

TEST(PaletteStrip, IsRepaintedOnlyWhenTheColourChanges)
{
    StripScene scene;
    auto material = DrovikUtils::getObjectSurfaceMaterial(scene.strip.strip)->material;
    scene.strip.show(0);
    // Cleared by hand after the first painting, so that only a new repaint can set it again.
    material->needsTextureUpdate = false;
    scene.strip.show(0);
    EXPECT_FALSE(material->needsTextureUpdate);
    scene.strip.show(2);
    EXPECT_TRUE(material->needsTextureUpdate);
    EXPECT_EQ(scene.markerPixel(2), white);
    EXPECT_NE(scene.markerPixel(0), white);
    EXPECT_THAT(scene.harness.renderer->calls, ElementsAre("added palette strip", "update palette strip"));
}

TEST(PaletteStrip, TheEditorShowsItOnlyWithoutATestRunner)
{
    VoxmereTesting::EditorHarness harness;
    // One notch of the wheel moves the choice from the first colour to the second, so the strip
    // shows index 1.
    harness.step({ .wheelY = 1 });
    harness.step();
    ASSERT_NE(harness.editor->viewAids->paletteStrip, nullptr);
    EXPECT_EQ(harness.editor->viewAids->paletteStrip->shownIndex, 1);
}

} // namespace
