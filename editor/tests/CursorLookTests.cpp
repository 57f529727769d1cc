#include "EditorHarness.h"

#include <Voxmere/CubeBuilder.h>
#include <Voxmere/CursorLook.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using VostrelCore::Utils::Shortcuts::toNotNull;
using Voxmere::CursorLook;
using VoxmereScene::Color;

// Ints, so that the channels print as numbers and not as characters.
struct Paint {
    int red, green, blue, alpha;
    bool operator==(const Paint&) const = default;
};

void PrintTo(const Paint& paint, std::ostream* stream)
{
    *stream << "(" << paint.red << ", " << paint.green << ", " << paint.blue << ", alpha " << paint.alpha << ")";
}

// Reads the first pixel and lets it stand for the whole texture, which holds as long as the
// surface has one colour and 32-bit pixels.
Paint paintOf(const std::shared_ptr<VostrelCore::Object>& object)
{
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(object)->material->surface;
    Uint8 red, green, blue, alpha;
    SDL_GetRGBA(*static_cast<Uint32*>(surface->pixels), surface->format, &red, &green, &blue, &alpha);
    return { red, green, blue, alpha };
}

constexpr VoxmereScene::Color white { 255, 255, 255 };
constexpr VoxmereScene::Color yellow { 255, 255, 0 };
constexpr VoxmereScene::Color black { 0, 0, 0 };
constexpr int opaque = SDL_ALPHA_OPAQUE;
constexpr int transparent = SDL_ALPHA_TRANSPARENT;
// What an outline takes in place of black. With other colours it has the cursor's own.
constexpr Paint light { 200, 200, 200, opaque };

// A cursor cube in a scene and its look.
struct CursorScene {
    // Moves the cursor off the origin, where makeCube leaves it, so that an outline placed at the
    // cursor can be told from one left at the default position.
    CursorScene()
    {
        auto position = DrovikUtils::getObjectPosition(cursor);
        position->x = 3;
        position->y = -2;
        position->z = 5;
        // The renderer records this as "added 0,0,0": that is the instance identifier from
        // makeCube, not the position set above.
        harness.context->addObject(cursor);
    }

    // The cursor as the editor keeps it: the texture of the current colour, opaque.
    void paintCursor(const VoxmereScene::Color& color)
    {
        SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(cursor)->material->surface;
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, color.red, color.green, color.blue));
    }

    // No value means that the outline was not built yet. One that was built and then hidden gives
    // a paint with alpha 0.
    std::optional<Paint> paintOf(const CursorLook::Outline& outline)
    {
        if (!outline.object) {
            return std::nullopt;
        }
        // Without the leading colons the name would find this member, which takes an Outline, and
        // not the free function.
        return ::paintOf(outline.object);
    }

    VoxmereTesting::EditorHarness harness;
    std::shared_ptr<VostrelCore::Object> cursor
        = std::make_shared<Voxmere::CubeBuilder>()->makeCube(0, 0, 0, 255, 255, 255);
    CursorLook look { toNotNull(harness.context), toNotNull(cursor) };
    // As the editor makes it where the view aids are shown.
    CursorLook framedLook { toNotNull(harness.context), toNotNull(cursor), true };
};

TEST(CursorLook, EachCellAndColourHasItsLook)
{
    struct Case {
        std::string name;
        bool cellTaken;
        VoxmereScene::Color color;
        Paint cursor;
        std::optional<Paint> cage;
        std::optional<Paint> edges;
    };
    const std::vector<Case> cases = {
        { "free cell", false, white, { 255, 255, 255, opaque }, std::nullopt, std::nullopt },
        { "free cell, black", false, black, { 0, 0, 0, opaque }, std::nullopt, light },
        { "taken cell", true, yellow, { 255, 255, 0, transparent }, Paint { 255, 255, 0, opaque }, std::nullopt },
        { "taken cell, black", true, black, { 0, 0, 0, transparent }, light, std::nullopt },
    };
    for (const Case& test : cases) {
        // A new scene for each case, since an outline built for an earlier one would remain and no
        // longer count as absent.
        CursorScene fresh;
        fresh.paintCursor(test.color);
        fresh.look.show(test.cellTaken, test.color);

        EXPECT_EQ(::paintOf(fresh.cursor), test.cursor) << test.name;
        EXPECT_EQ(fresh.paintOf(fresh.look.cage), test.cage) << test.name;
        EXPECT_EQ(fresh.paintOf(fresh.look.edges), test.edges) << test.name;
    }
}

// Framing every colour, a free cell's cursor is framed light round a dark colour and dark round a light one; over a
// taken cell the cage alone marks it, as without the frames.
TEST(CursorLook, FramingEveryColourFramesTheCursorByHowLightItsColourIs)
{
    constexpr Paint dark { 40, 40, 40, opaque };
    const struct {
        const char* name;
        bool cellTaken;
        VoxmereScene::Color color;
        std::optional<Paint> edges;
    } cases[] = {
        { "white", false, white, dark },
        { "yellow", false, yellow, dark },
        { "mid grey", false, { 128, 128, 128 }, dark },
        { "dark grey", false, { 127, 127, 127 }, light },
        { "blue", false, { 0, 0, 255 }, light },
        { "black", false, black, light },
        { "taken cell", true, white, std::nullopt },
    };
    for (const auto& test : cases) {
        CursorScene fresh;
        fresh.framedLook.show(test.cellTaken, test.color);
        EXPECT_EQ(fresh.paintOf(fresh.framedLook.edges), test.edges) << test.name;
    }
}

TEST(CursorLook, AnOutlineJoinsTheSceneOnceAtTheCursorAndFollowsIt)
{
    CursorScene scene;
    scene.look.show(true, white);
    auto cage = scene.look.cage.object;
    ASSERT_NE(cage, nullptr);
    auto position = DrovikUtils::getObjectPosition(cage);
    EXPECT_EQ(std::vector<float>({ position->x, position->y, position->z }), std::vector<float>({ 3, -2, 5 }));

    // Moves the cursor after the cage was built. The position component fetched above is the
    // cage's own, so it must show the new x after the next show.
    DrovikUtils::getObjectPosition(scene.cursor)->x = 4;
    scene.look.show(true, white);
    scene.look.show(false, white);
    scene.look.show(true, white);

    EXPECT_EQ(position->x, 4);
    EXPECT_EQ(scene.look.cage.object, cage);
    // Three of the four shows want the cage, yet it is added once; the later ones give two updates
    // of the same object.
    EXPECT_THAT(scene.harness.renderer->calls,
                ElementsAre("added 0,0,0", "added cursor cage", "update cursor cage", "update cursor cage"));
}

TEST(CursorLook, LeavingATakenCellBringsTheCursorBackAndHidesTheCage)
{
    CursorScene scene;
    scene.look.show(true, white);
    scene.look.show(false, white);

    EXPECT_EQ(::paintOf(scene.cursor), (Paint { 255, 255, 255, opaque }));
    // The hidden cage stays in the scene with its colour, and its alpha alone goes to 0.
    EXPECT_EQ(scene.paintOf(scene.look.cage), (Paint { 255, 255, 255, transparent }));
    EXPECT_EQ(scene.look.edges.object, nullptr);
}

TEST(CursorLook, AnUnchangedLookUploadsNoTexture)
{
    CursorScene scene;
    // The self-check's frames and every frame of a still cursor.
    auto cursorMaterial = DrovikUtils::getObjectSurfaceMaterial(scene.cursor)->material;
    // Cleared by hand, so that a flag found set later can come from show alone.
    cursorMaterial->needsTextureUpdate = false;
    // The cursor is already opaque white, which is the look of a free cell, so there is nothing to
    // change.
    scene.look.show(false, white);
    EXPECT_FALSE(cursorMaterial->needsTextureUpdate);
    EXPECT_THAT(scene.harness.renderer->calls, ElementsAre("added 0,0,0"));

    // This changes both textures: the cursor becomes transparent and the cage is built. The same
    // call is then repeated with the flags cleared and must leave them so.
    scene.look.show(true, black);
    auto cageMaterial = DrovikUtils::getObjectSurfaceMaterial(scene.look.cage.object)->material;
    EXPECT_TRUE(cursorMaterial->needsTextureUpdate);
    cursorMaterial->needsTextureUpdate = false;
    cageMaterial->needsTextureUpdate = false;
    scene.look.show(true, black);
    EXPECT_FALSE(cursorMaterial->needsTextureUpdate);
    EXPECT_FALSE(cageMaterial->needsTextureUpdate);
}

} // namespace
