/*
 * Checks that a renderer keeps one GPU texture for equal pixels and one set of buffers for equal
 * vertices, and frees them with their last user. The tests add small coloured tiles through the
 * renderer, then compare GL names, pool counts and the colours in a rendered frame. Sharing is
 * looked up per mesh, so a mesh has to be added before its elements can be read. The last test
 * goes to the pool directly and compares its mipmap levels with those the driver generates.
 */
#include "RendererTestSupport.h"

#include <GL/glew.h>

#include <cstdint>
#include <vector>

using namespace PelmoTests;

namespace {

class SharingTest : public OpenRendererTest {
protected:
    // Looks at the first mesh of the object's model. The map's at() throws for a mesh that was not
    // added or is already removed, so a test fails there instead of creating an empty entry.
    const Pelmo::OGLNewAgeRendererElements& elementsOf(const std::shared_ptr<PelmoObject>& object)
    {
        return *renderer->elementsForMesh.at(object->model->meshes[0]);
    }
};

TEST_F(SharingTest, MeshesWithTheSameVerticesAndPixelsShareOneTextureAndOneSetOfBuffers)
{
    // The three tiles differ in position and colour but have equal vertices, since the position
    // belongs to the object and not to the mesh. That is why three objects end with two textures
    // and one geometry in the pool.
    auto left = makeTile(red, -2, -0.5f, -5);
    auto right = makeTile(red, 1, -0.5f, -5);
    auto other = makeTile(green, -0.5f, -0.5f, -5);
    renderer->addObject(left);
    renderer->addObject(right);
    renderer->addObject(other);

    EXPECT_EQ(elementsOf(left).texture, elementsOf(right).texture);
    EXPECT_EQ(elementsOf(left).vertexBuffer, elementsOf(right).vertexBuffer);
    EXPECT_EQ(elementsOf(left).vertexArray, elementsOf(right).vertexArray);
    EXPECT_NE(elementsOf(left).texture, elementsOf(other).texture);
    EXPECT_EQ(elementsOf(left).vertexBuffer, elementsOf(other).vertexBuffer) << "same vertices, other pixels";
    EXPECT_EQ(renderer->pool->texturesCount(), 2u);
    EXPECT_EQ(renderer->pool->geometriesCount(), 1u);
    EXPECT_TRUE(shows(frame(), { { faceOfTileAt(-2, -0.5f, -5), red },
                                 { faceOfTileAt(1, -0.5f, -5), red },
                                 { faceOfTileAt(-0.5f, -0.5f, -5), green } }));
}

TEST_F(SharingTest, TheLastUserOfATextureOrBufferFreesIt)
{
    auto left = makeTile(red, -2, -0.5f, -5);
    auto right = makeTile(red, 1, -0.5f, -5);
    renderer->addObject(left);
    renderer->addObject(right);
    // The names are copied out while the mesh is registered. After the removals elementsOf would
    // throw, and the GL names are needed for the checks that follow.
    const GLuint texture = elementsOf(left).texture;
    const GLuint buffers[] = { elementsOf(left).vertexBuffer, elementsOf(left).indexBuffer };

    renderer->removeObject(left);
    // The right tile still uses the texture, so removing the left one must neither delete it nor
    // disturb the drawing.
    EXPECT_TRUE(glIsTexture(texture));
    EXPECT_TRUE(coversExactly(frame(), faceOfTileAt(1, -0.5f, -5), red));

    renderer->removeObject(right);
    EXPECT_FALSE(glIsTexture(texture));
    for (GLuint buffer : buffers) {
        EXPECT_FALSE(glIsBuffer(buffer));
    }
    EXPECT_EQ(renderer->pool->texturesCount(), 0u);
    EXPECT_EQ(renderer->pool->geometriesCount(), 0u);
}

TEST_F(SharingTest, ARepaintedSurfaceLeavesTheOthersOfItsOldPixelsAlone)
{
    auto left = makeTile(red, -2, -0.5f, -5);
    auto right = makeTile(red, 1, -0.5f, -5);
    renderer->addObject(left);
    renderer->addObject(right);
    ASSERT_TRUE(shows(frame(), { { faceOfTileAt(-2, -0.5f, -5), red }, { faceOfTileAt(1, -0.5f, -5), red } }));

    auto material = left->model->meshes[0]->material;
    // The pixels change inside the surface the material already holds, and the flag tells the
    // renderer to read them again at the next frame. The left tile must then move to another
    // texture, because writing blue into the shared one would recolour the right tile too.
    refill(material->surface, blue);
    material->needsTextureUpdate = true;
    EXPECT_TRUE(shows(frame(), { { faceOfTileAt(-2, -0.5f, -5), blue }, { faceOfTileAt(1, -0.5f, -5), red } }));

    // Back to the pixels of the other: the two share a texture again.
    refill(material->surface, red);
    material->needsTextureUpdate = true;
    // Drawn for its effect alone: the texture change is picked up while rendering. With both tiles
    // red again, the blue texture has no user left and the count falls to 1.
    frame();
    EXPECT_EQ(elementsOf(left).texture, elementsOf(right).texture);
    EXPECT_EQ(renderer->pool->texturesCount(), 1u);
}

TEST_F(SharingTest, ObjectsOfOneModelKeepItsElementsUntilTheLastIsRemoved)
{
    auto first = makeTile(red, -2, -0.5f, -5);
    // Both objects point to the same model and so to the same mesh, which is the key of
    // elementsForMesh. Two objects therefore make one entry, and it has to outlive the removal of
    // the first.
    auto second = std::make_shared<PelmoObject>(first->model);
    second->id = "second";
    second->position->x = 1;
    second->position->y = -0.5f;
    second->position->z = -5;
    // The z scale is copied so that the second object matches a tile from makeTile at (1, -0.5,
    // -5), which faceOfTileAt expects.
    second->scale->z = first->scale->z;
    renderer->addObject(first);
    renderer->addObject(second);
    ASSERT_EQ(renderer->elementsForMesh.size(), 1u);

    renderer->removeObject(first);
    ASSERT_EQ(renderer->elementsForMesh.size(), 1u);
    EXPECT_TRUE(shows(frame(), { { faceOfTileAt(1, -0.5f, -5), red } }));

    renderer->removeObject(second);
    EXPECT_TRUE(renderer->elementsForMesh.empty());
    EXPECT_TRUE(shows(frame(), {}));
}

TEST_F(SharingTest, FramesThatAreNotKeptLeaveTheLastKeptFrameForScreenshots)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    renderer->useSettings({ .keepsFrames = false });
    renderer->addObject(cube);
    EXPECT_TRUE(shows(frame(), {})) << "nothing kept yet: black";

    // Default settings keep frames, so this frame replaces the kept one and shows the cube.
    renderer->useSettings({});
    ASSERT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), red));

    renderer->useSettings({ .keepsFrames = false });
    // The cube is gone from the scene, yet the screenshot must still show it: the new frame is
    // drawn without being kept, so the older picture stays.
    renderer->removeObject(cube);
    EXPECT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), red)) << "the frame kept before";
}

// The levels below the first of a one-colour texture are filled without the driver: they must be what its
// mipmap pass makes, down to the last 1 by 1 level.
std::vector<std::vector<std::uint8_t>> levelsOf(GLuint texture)
{
    // Leaves the texture bound to GL_TEXTURE_2D when it returns.
    glBindTexture(GL_TEXTURE_2D, texture);
    std::vector<std::vector<std::uint8_t>> levels;
    for (int level = 0;; level++) {
        // Both start at 0, so the loop also ends if a query past the last level writes nothing. A
        // 64 by 64 texture gives seven levels, from 64 down to 1.
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width == 0 || height == 0) {
            return levels;
        }
        levels.emplace_back(static_cast<std::size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, levels.back().data());
    }
}

TEST_F(SharingTest, ATextureOfOneColourHasTheLevelsOfTheDriversMipmaps)
{
    struct Case {
        int width, height;
        Uint8 red, green, blue, alpha;
    };
    // The shapes cover a square, odd sizes, a single column and a single texel. For 5 by 3 the
    // levels are 5 by 3, 2 by 1 and 1 by 1, as halving rounds down and stops at 1.
    for (const Case& shape : { Case { 64, 64, 255, 255, 0, 255 }, Case { 5, 3, 10, 200, 33, 0 },
                               Case { 1, 8, 0, 0, 255, 128 }, Case { 1, 1, 7, 7, 7, 7 } }) {
        // RGBA32 means the bytes lie in the order R, G, B, A on any byte order, which is what
        // GL_RGBA with GL_UNSIGNED_BYTE reads below.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, shape.width, shape.height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, shape.red, shape.green, shape.blue, shape.alpha));
        auto pooled = renderer->pool->texture(*surface);
        GLuint generated = 0;
        glGenTextures(1, &generated);
        glBindTexture(GL_TEXTURE_2D, generated);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
        glGenerateMipmap(GL_TEXTURE_2D);

        const auto expected = levelsOf(generated);
        // Guards the comparison that follows: without it, two empty lists or a driver that made no
        // mipmaps could pass as equal.
        EXPECT_GT(expected.size(), shape.width > 1 || shape.height > 1 ? 1u : 0u);
        EXPECT_EQ(levelsOf(pooled->name), expected) << shape.width << " by " << shape.height;
        glDeleteTextures(1, &generated);
        SDL_FreeSurface(surface);
    }
}

} // namespace
