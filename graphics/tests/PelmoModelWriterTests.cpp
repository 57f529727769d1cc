/*
 * Checks the exact text that models, nodes, bones and animations are serialized into, and that a
 * written model reads back with its meshes intact. The tests build small trees of shared pointers
 * and compare the result of serializeIntoString with literals, so tabs, line order and number
 * formatting are all part of the check. The model tests share one header and one mesh builder,
 * while the node, bone and animation tests pass the starting indentation depth themselves. Two
 * tests also capture standard output, because the writer prints while it serializes.
 */
#include "ModelTestSupport.h"

#include <Pelmo/PelmoAnimation.h>
#include <Pelmo/PelmoModel.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

namespace {

// Opens the text of a written model; the mesh lines follow directly after its final line break.
const std::string header = "Vostrel Graphics Library Model @ Orvane\nModel version = Mossquill (1.0)\n";

// One triangle listed in both windings, 0 1 2 and 2 1 0, so that the writer has two index lines to
// produce. Each call makes new vertices and a new material, which lets a test change one mesh
// without touching another.
std::shared_ptr<PelmoMesh> meshWithPath(const std::string& path)
{
    auto mesh = std::make_shared<PelmoMesh>();
    mesh->vertices
        = { std::make_shared<PelmoVertex>(0.1f, 0.0000125f, -2, 0, 1), std::make_shared<PelmoVertex>(1, 0, 0, 1, 0),
            std::make_shared<PelmoVertex>(0, 1, 0, 0.5f, 0.5f) };
    mesh->indices = { 0, 1, 2, 2, 1, 0 };
    mesh->material = std::make_shared<PelmoMaterial>(std::make_shared<std::string>(path));
    return mesh;
}

TEST(PelmoModelWriterTest, ModelWithoutMeshesIsTheHeader) { EXPECT_EQ(*PelmoModel().serializeIntoString(), header); }

TEST(PelmoModelWriterTest, WritesMeshLinesWithSixSignificantDigits)
{
    PelmoModel model;
    model.meshes.push_back(meshWithPath("<No Path>"));
    // 0.0000125 turns into 1.25e-05, whole numbers are written without a decimal point, and the
    // six indices are grouped three to a line.
    EXPECT_EQ(*model.serializeIntoString(), header
                                                + "Mesh\n"
                                                  "Vertex - x = 0.1, y = 1.25e-05, z = -2, u = 0, v = 1\n"
                                                  "Vertex - x = 1, y = 0, z = 0, u = 1, v = 0\n"
                                                  "Vertex - x = 0, y = 1, z = 0, u = 0.5, v = 0.5\n"
                                                  "Index = 0, 1, 2\n"
                                                  "Index = 2, 1, 0\n"
                                                  "Material - Texture path = <No Path>\n");
}

TEST(PelmoModelWriterTest, SkipsMeshesWithoutMaterialOrTexturePath)
{
    PelmoModel model;
    auto withoutMaterial = meshWithPath("a.png");
    withoutMaterial->material.reset();
    // This material is built from a surface instead of a path, so it exists but has no texture
    // path to write.
    auto fromSurface = meshWithPath("a.png");
    fromSurface->material
        = std::make_shared<PelmoMaterial>(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
    model.meshes = { withoutMaterial, fromSurface };

    // The capture has to start before the serialization, since the messages are printed during it.
    // They come in mesh order, one for each skipped mesh.
    testing::internal::CaptureStdout();
    auto text = model.serializeIntoString();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No material for mesh, pass\nNo texture for mesh, pass\n");
    EXPECT_EQ(*text, header);
}

TEST(PelmoModelWriterTest, WrittenModelReadsBackWithTheSameMeshes)
{
    PelmoModel model;
    model.meshes = { meshWithPath("<No Path>"), meshWithPath("<No Path>") };
    model.meshes[1]->indices = { 2, 0, 1 };
    // 12345.5 takes up all six significant digits; one digit more would be rounded away in the
    // text.
    model.meshes[1]->vertices[2]->position->z = 12345.5f;

    auto read = PelmoTests::readModel(*model.serializeIntoString());
    // A fatal check, because the loop below indexes both models up to 2 and would run past the end
    // of a shorter list.
    ASSERT_EQ(read->meshes.size(), 2u);
    for (size_t m = 0; m < 2; m++) {
        const auto& original = model.meshes[m];
        const auto& back = read->meshes[m];
        EXPECT_EQ(back->indices, original->indices);
        EXPECT_EQ(*back->material->texturePath, *original->material->texturePath);
        ASSERT_EQ(back->vertices.size(), original->vertices.size());
        for (size_t v = 0; v < original->vertices.size(); v++) {
            EXPECT_FLOAT_EQ(back->vertices[v]->position->x, original->vertices[v]->position->x);
            EXPECT_FLOAT_EQ(back->vertices[v]->position->y, original->vertices[v]->position->y);
            EXPECT_NEAR(back->vertices[v]->position->z, original->vertices[v]->position->z, 0.1);
            EXPECT_FLOAT_EQ(back->vertices[v]->uvTextureCoordinates->u, original->vertices[v]->uvTextureCoordinates->u);
            EXPECT_FLOAT_EQ(back->vertices[v]->uvTextureCoordinates->v, original->vertices[v]->uvTextureCoordinates->v);
        }
    }
    // Writing the model that was read must give the same text again, so a round trip adds no
    // further rounding.
    EXPECT_EQ(*read->serializeIntoString(), *model.serializeIntoString());
}

// The argument is the depth in tabs. At depth 1 the root and its "Node Childs" line get one tab,
// its matrix and its child get two, and the grandchild gets three.
TEST(PelmoElementWriterTest, NodeWritesItsMatrixAndChildrenToAnyDepth)
{
    auto node = [](const std::string& name) {
        auto node = std::make_shared<PelmoNode>();
        node->name = std::make_shared<std::string>(name);
        // A newly made matrix is the identity, as the expected text below shows.
        node->transformationMatrix = std::make_shared<PelmoMatrix>();
        return node;
    };
    auto root = node("root");
    auto child = node("child");
    // Left without name, matrix and children: it is written as <NO NAME>, with neither a matrix
    // line nor a "Node Childs" line.
    auto grandchild = std::make_shared<PelmoNode>();
    child->childs.push_back(grandchild);
    root->childs.push_back(child);
    const std::string identity = "Matrix 4 - 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1\n";
    EXPECT_EQ(*root->serializeIntoString(1), "\tNode - root\n\t\t" + identity
                                                 + "\tNode Childs\n\t\tNode - child\n\t\t\t" + identity
                                                 + "\t\tNode Childs\n\t\t\tNode - <NO NAME>\n");
}

TEST(PelmoElementWriterTest, BoneWritesItsWeightListAndPrintsIt)
{
    PelmoBone bone;
    bone.name = std::make_shared<std::string>("arm");
    bone.vertexWeights = { std::make_shared<PelmoVertexWeight>(3, 0.25f), std::make_shared<PelmoVertexWeight>(7, 1) };
    const std::string expected = "\tBone - arm\n\t\tVertex Weights\n\t\t\t3,0.25\n\t\t\t7,1\n\t\tVertex Weights End\n";
    testing::internal::CaptureStdout();
    EXPECT_EQ(*bone.serializeIntoString(1), expected);
    // The printed copy has a prefix and one more line break after the text's own, so it ends in an
    // empty line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Serialized Bone data:" + expected + "\n");

    // A bone with no name and no weights gives an empty text, not even a "Bone" line.
    EXPECT_EQ(*PelmoBone().serializeIntoString(0), "");
}

TEST(PelmoElementWriterTest, AnimationWritesItsChannels)
{
    PelmoAnimation animation;
    animation.name = std::make_shared<std::string>("wave");
    animation.duration = 1000.5;
    auto channel = std::make_shared<PelmoNodeAnimation>();
    channel->name = std::make_shared<std::string>("arm");
    // The same keyframe serves for position and scaling, so both sections are expected to show the
    // line "10, 1,2,3".
    auto key = std::make_shared<PelmoVectorKeyframe>();
    key->time = 10;
    key->vector = std::make_shared<PelmoVector>(1, 2, 3);
    channel->positionKeyframes = { key };
    channel->scalingKeyframes = { key };
    auto rotation = std::make_shared<PelmoQuaternionKeyframe>();
    rotation->time = 20;
    rotation->quaternion = std::make_shared<PelmoQuaternion>(1, 0, 0, 0);
    channel->rotationKeyframes = { rotation };
    auto silent = std::make_shared<PelmoNodeAnimation>();
    silent->name = std::make_shared<std::string>("leg");
    silent->rotationKeyframes = { rotation };
    animation.nodeAnimations = { channel, silent };

    // The sections come in the order position, scaling, rotation, whatever order the lists were
    // filled in. Their headings stand at the depth of the channel's name, and the keyframes one
    // tab deeper.
    EXPECT_EQ(*animation.serializeIntoString(0), "Animation - wave, duration = 1000.5\n"
                                                 "\tNode Animation - arm\n"
                                                 "\tPosition Keyframes\n\t\t10, 1,2,3\n"
                                                 "\tScaling Keyframes\n\t\t10, 1,2,3\n"
                                                 "\tRotation Keyframes\n\t\t20, 1,0,0,0\n"
                                                 "\tNode Animation - leg\n"
                                                 "Animation End\n");
}

} // namespace
