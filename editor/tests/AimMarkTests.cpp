/*
 * Checks the mark laid over the face between the cube aimed at and the free cell beside it. The
 * axis on which the two cells differ picks the mark, and the side of the cube decides its offset.
 * The renderer's calls at the end show the cost of a move: another axis swaps one object for
 * another, the same axis updates the one in place.
 */
#include "EditorHarness.h"
#include "ObjectPosition.h"

#include <Voxmere/AimMark.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using testing::ElementsAre;
using VostrelCore::Utils::Shortcuts::toNotNull;
using Voxmere::AimMark;
using VoxmereEditing::Aim;
using VoxmereTesting::positionOf;

// An array lets one comparison cover the three axes and print them together when it fails.
std::array<float, 3> scaleOf(const std::shared_ptr<VostrelCore::Object>& object)
{
    auto scale = DrovikUtils::getObjectScale(object);
    return { scale->x, scale->y, scale->z };
}

TEST(AimMark, FramesTheFaceTurnedTowardsTheFreeCell)
{
    VoxmereTesting::EditorHarness harness;
    AimMark mark { toNotNull(harness.context) };

    // The free cell is one higher, so the mark lies across y. The cube's top is at -2 + 1 = -1,
    // and the mark starts 0.01 above it, at -0.99.
    mark.show(Aim::Target { VoxmereScene::Cell { 3, -2, 5 }, { 3, -1, 5 } });
    ASSERT_NE(mark.shown, nullptr);
    EXPECT_EQ(*mark.shown->getInstanceIdentifier(), "aim mark y");
    EXPECT_EQ(positionOf(mark.shown), (std::array<float, 3> { 3, -0.99f, 5 })) << "just over the top face";
    EXPECT_EQ(scaleOf(mark.shown), (std::array<float, 3> { 1, 0.02f, 1 })) << "flat across the face";
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(mark.shown)->material->surface;
    Uint8 red, green, blue, alpha;
    // Reads the texture's first pixel, in its corner, where the frame is painted. The cast takes a
    // pixel to be four bytes.
    SDL_GetRGBA(*static_cast<Uint32*>(surface->pixels), surface->format, &red, &green, &blue, &alpha);
    EXPECT_EQ((std::array<int, 4> { red, green, blue, alpha }), (std::array<int, 4> { 255, 170, 0, 255 }));

    mark.show(Aim::Target { VoxmereScene::Cell { 3, -2, 5 }, { 2, -2, 5 } });
    EXPECT_EQ(*mark.shown->getInstanceIdentifier(), "aim mark x");
    // On a low face the mark's own thickness counts too: 3 - 0.01 - 0.02 = 2.97.
    EXPECT_EQ(positionOf(mark.shown), (std::array<float, 3> { 2.97f, -2, 5 })) << "just off the low x face";
    mark.show(Aim::Target { VoxmereScene::Cell { 0, 0, -4 }, { 0, 0, -5 } });
    EXPECT_EQ(positionOf(mark.shown), (std::array<float, 3> { 0, 0, -4.03f }));
    // The opposite face of the same cube, still across z, so the object is moved and not replaced.
    mark.show(Aim::Target { VoxmereScene::Cell { 0, 0, -4 }, { 0, 0, -3 } });
    EXPECT_EQ(positionOf(mark.shown), (std::array<float, 3> { 0, 0, -2.99f }));
    mark.show(Aim::Target { std::nullopt, { 1, 1, 1 } });
    EXPECT_EQ(mark.shown, nullptr) << "the ground has no face to frame";
    // Nothing is shown any more, so neither call may reach the renderer; the list below ends with
    // the one removal.
    mark.show(std::nullopt);
    mark.hide();

    EXPECT_THAT(harness.renderer->calls,
                ElementsAre("added aim mark y", "removed aim mark y", "added aim mark x", "removed aim mark x",
                            "added aim mark z", "update aim mark z", "removed aim mark z"));
}

} // namespace
