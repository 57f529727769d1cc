#include "RendererTestSupport.h"

#include <GL/glew.h>

using namespace PelmoTests;

namespace {

class SharingTest : public OpenRendererTest {
protected:
    const Pelmo::OGLNewAgeRendererElements& elementsOf(const std::shared_ptr<PelmoObject>& object)
    {
        return *renderer->elementsForMesh.at(object->model->meshes[0]);
    }
};

TEST_F(SharingTest, MeshesWithTheSameVerticesAndPixelsShareOneTextureAndOneSetOfBuffers)
{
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
    EXPECT_TRUE(shows(frame(), {{faceOfTileAt(-2, -0.5f, -5), red}, {faceOfTileAt(1, -0.5f, -5), red},
                                   {faceOfTileAt(-0.5f, -0.5f, -5), green}}));
}

TEST_F(SharingTest, TheLastUserOfATextureOrBufferFreesIt)
{
    auto left = makeTile(red, -2, -0.5f, -5);
    auto right = makeTile(red, 1, -0.5f, -5);
    renderer->addObject(left);
    renderer->addObject(right);
    const GLuint texture = elementsOf(left).texture;
    const GLuint buffers[] = {elementsOf(left).vertexBuffer, elementsOf(left).indexBuffer};

    renderer->removeObject(left);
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
    ASSERT_TRUE(shows(frame(), {{faceOfTileAt(-2, -0.5f, -5), red}, {faceOfTileAt(1, -0.5f, -5), red}}));

    auto material = left->model->meshes[0]->material;
    refill(material->surface, blue);
    material->needsTextureUpdate = true;
    EXPECT_TRUE(shows(frame(), {{faceOfTileAt(-2, -0.5f, -5), blue}, {faceOfTileAt(1, -0.5f, -5), red}}));

    // Back to the pixels of the other: the two share a texture again.
    refill(material->surface, red);
    material->needsTextureUpdate = true;
    frame();
    EXPECT_EQ(elementsOf(left).texture, elementsOf(right).texture);
    EXPECT_EQ(renderer->pool->texturesCount(), 1u);
}

TEST_F(SharingTest, ObjectsOfOneModelKeepItsElementsUntilTheLastIsRemoved)
{
    auto first = makeTile(red, -2, -0.5f, -5);
    auto second = std::make_shared<PelmoObject>(first->model);
    second->id = "second";
    second->position->x = 1;
    second->position->y = -0.5f;
    second->position->z = -5;
    second->scale->z = first->scale->z;
    renderer->addObject(first);
    renderer->addObject(second);
    ASSERT_EQ(renderer->elementsForMesh.size(), 1u);

    renderer->removeObject(first);
    ASSERT_EQ(renderer->elementsForMesh.size(), 1u);
    EXPECT_TRUE(shows(frame(), {{faceOfTileAt(1, -0.5f, -5), red}}));

    renderer->removeObject(second);
    EXPECT_TRUE(renderer->elementsForMesh.empty());
    EXPECT_TRUE(shows(frame(), {}));
}

TEST_F(SharingTest, FramesThatAreNotKeptLeaveTheLastKeptFrameForScreenshots)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    renderer->keepFramesForScreenshots(false);
    renderer->addObject(cube);
    EXPECT_TRUE(shows(frame(), {})) << "nothing kept yet: black";

    renderer->keepFramesForScreenshots(true);
    ASSERT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), red));

    renderer->keepFramesForScreenshots(false);
    renderer->removeObject(cube);
    EXPECT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), red)) << "the frame kept before";
}

} // namespace
