/*
 * Checks that the packaged font is found and that painted text arrives as an SDL surface of one
 * colour with its coverage in alpha. The paint test opens a painter at size 14 and frees each
 * surface it receives.
 */
#include <VoxmereText/TextPainter.h>

#include <gtest/gtest.h>

namespace {

using VoxmereText::TextPainter;

TEST(TextPainter, FindsThePackagedFont)
{
    auto path = TextPainter::findFont();
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->filename(), "DejaVuSans.ttf");
}

TEST(TextPainter, PaintsATextAsCoverageInAlphaOfOneColour)
{
    auto painter = TextPainter::open(14);
    ASSERT_NE(painter, nullptr);
    SDL_Surface* surface = painter->paint("Cell 6,0,0", { 255, 255, 255, 255 });
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ABGR8888));
    EXPECT_GT(surface->w, 40);
    EXPECT_GE(surface->h, 14);
    int opaque = 0;
    int clear = 0;
    for (int y = 0; y < surface->h; y++) {
        // The pitch counts bytes and may exceed four times the width, so the offset is added to a
        // byte pointer before the cast to pixels.
        const auto* row
            = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; x++) {
            Uint8 red, green, blue, alpha;
            SDL_GetRGBA(row[x], surface->format, &red, &green, &blue, &alpha);
            // Every pixel is the text's colour; its coverage is in the alpha.
            EXPECT_TRUE(alpha == 0 || (red == 255 && green == 255 && blue == 255));
            opaque += alpha > 128;
            clear += alpha == 0;
        }
    }
    // Strokes and the space round them.
    EXPECT_GT(opaque, 20);
    EXPECT_GT(clear, surface->w * surface->h / 3);
    SDL_Surface* wider = painter->paint("Cell 6,0,0 and more", { 255, 255, 255, 255 });
    EXPECT_GT(wider->w, surface->w);
    SDL_FreeSurface(wider);
    SDL_FreeSurface(surface);
    // Empty text gives a null pointer instead of an empty surface, so there is nothing to free.
    EXPECT_EQ(painter->paint("", { 255, 255, 255, 255 }), nullptr);
}

} // namespace
