/*
 * Builds small meshes in memory and checks the path from bones to drawing data:
 * populateAnimationTransformationMatrices turns bones into a numbered list of matrices, and
 * updateGlData packs vertices and their matrix slots into one flat float array. The tests also pin
 * the limits on that path, such as four slots per vertex and vertex IDs inside the mesh. A
 * separate table checks which models isValid accepts and what it prints about the others.
 */
#include <Pelmo/PelmoModel.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Has neither a material nor bones, so a test adds just what it needs. The valid vertex IDs are 0
// to 2.
std::shared_ptr<PelmoMesh> triangleMesh()
{
    auto mesh = std::make_shared<PelmoMesh>();
    mesh->vertices = { std::make_shared<PelmoVertex>(0, 0, 0, 0, 0), std::make_shared<PelmoVertex>(1, 0, 0, 1, 0),
                       std::make_shared<PelmoVertex>(0, 1, 0, 0, 1) };
    mesh->indices = { 0, 1, 2 };
    return mesh;
}

// The pairs are vertex ID and weight. An ID is not checked here, which lets a test build a bone
// that points outside its mesh.
std::shared_ptr<PelmoBone> bone(const std::string& name, std::vector<std::pair<int, float>> weights)
{
    auto bone = std::make_shared<PelmoBone>();
    bone->name = std::make_shared<std::string>(name);
    for (auto [vertexID, weight] : weights) {
        bone->vertexWeights.push_back(std::make_shared<PelmoVertexWeight>(vertexID, weight));
    }
    return bone;
}

// hasMaterial and hasVertices count only when hasMesh is set. The message is the exact printed
// text and also carries the verdict, as an empty one means a valid model. The name becomes part of
// the test name, so it must be unique and made of letters, digits or underscores.
struct ValidityCase {
    std::string name;
    bool hasMesh;
    bool hasMaterial;
    bool hasVertices;
    std::string message;
};

std::ostream& operator<<(std::ostream& stream, const ValidityCase& validityCase) { return stream << validityCase.name; }

class ModelValidityTest : public testing::TestWithParam<ValidityCase> { };

TEST_P(ModelValidityTest, ReportsWhyAModelCannotBeDrawn)
{
    PelmoModel model;
    if (GetParam().hasMesh) {
        auto mesh = GetParam().hasVertices ? triangleMesh() : std::make_shared<PelmoMesh>();
        if (GetParam().hasMaterial) {
            mesh->material = std::make_shared<PelmoMaterial>(std::make_shared<std::string>("<No Path>"));
        }
        model.meshes.push_back(mesh);
    }
    testing::internal::CaptureStdout();
    bool valid = model.isValid();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), GetParam().message);
    EXPECT_EQ(valid, GetParam().message.empty());
}

// The second and third cases each lack one thing, so each message has a single cause. The last
// model is valid although its material was given only a path and no image.
INSTANTIATE_TEST_SUITE_P(
    Models, ModelValidityTest,
    testing::Values(ValidityCase { "NoMeshes", false, false, false, "No meshes for model - not valid\n" },
                    ValidityCase { "NoMaterial", true, false, true, "No material for mesh - not valid\n" },
                    ValidityCase { "NoVertices", true, true, false, "No vertices in mesh - not valid\n" },
                    ValidityCase { "MaterialWithoutImage", true, true, true, "" }),
    [](const auto& info) { return info.param.name; });

TEST(PelmoMeshTest, PacksThirteenFloatsPerVertex)
{
    EXPECT_EQ(PelmoMesh::glVertexCount(), 13);
    EXPECT_EQ(PelmoMesh::glVertexSize(), 52);

    auto mesh = triangleMesh();
    EXPECT_FALSE(mesh->glDataUpdated);
    mesh->updateGlData();
    EXPECT_TRUE(mesh->glDataUpdated);
    // 3 vertices of 13 floats make 39 floats, or 156 bytes at 4 bytes each. The 3 indices take 2
    // bytes each, hence 6.
    ASSERT_EQ(mesh->glVertices.size(), 39u);
    EXPECT_EQ(mesh->glVerticesSize, 156u);
    EXPECT_EQ(mesh->glIndicesSize, 6u);
    EXPECT_EQ(mesh->glIndicesCount, 3);
    EXPECT_THAT(mesh->glIndices, testing::ElementsAre(0, 1, 2));
    // Vertex 1: position, texture coordinates, then matrix 0 with weight 1 and three empty slots.
    EXPECT_THAT(std::vector<float>(mesh->glVertices.begin() + 13, mesh->glVertices.begin() + 26),
                testing::ElementsAre(1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0));
}

TEST(PelmoMeshTest, PacksTheWeightsOfTwoBones)
{
    auto mesh = triangleMesh();
    mesh->bones = { bone("arm", { { 1, 0.25f } }), bone("hand", { { 1, 0.75f } }) };
    mesh->populateAnimationTransformationMatrices();
    mesh->updateGlData();
    // Offset 18 skips the 13 floats of vertex 0 and the 5 position and texture floats of vertex 1.
    // What follows are pairs of matrix index and weight: 1 for arm and 2 for hand, as index 0 is
    // kept for the unit matrix.
    EXPECT_THAT(std::vector<float>(mesh->glVertices.begin() + 18, mesh->glVertices.begin() + 26),
                testing::ElementsAre(1, 0.25f, 2, 0.75f, 0, 0, 0, 0));
    // Vertex 0 belongs to no bone and keeps its initial slot, so the unit matrix alone applies to
    // it.
    EXPECT_THAT(std::vector<float>(mesh->glVertices.begin() + 5, mesh->glVertices.begin() + 13),
                testing::ElementsAre(0, 1, 0, 0, 0, 0, 0, 0));
}

TEST(PelmoMeshTest, AnimationMatricesStartWithTheUnitMatrix)
{
    auto mesh = triangleMesh();
    mesh->bones = { bone("arm", { { 0, 1 } }), bone("hand", { { 2, 0.5f }, { 1, 0.5f } }) };
    testing::internal::CaptureStdout();
    mesh->populateAnimationTransformationMatrices();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Populated animation transformation matrices vector, size: 3\n");

    ASSERT_EQ(mesh->animationTransformationMatrices.size(), 3u);
    std::vector<std::string> names;
    for (size_t i = 0; i < 3; i++) {
        // The index has to equal the position in this list, because the packed vertices refer to a
        // matrix by that number.
        EXPECT_EQ(mesh->animationTransformationMatrices[i]->index, std::int64_t(i));
        EXPECT_EQ(mesh->animationTransformationMatrices[i]->matrix->matrix, glm::mat4(1.0f));
        names.push_back(*mesh->animationTransformationMatrices[i]->name);
    }
    EXPECT_THAT(names, testing::ElementsAre("Unit Matrix", "arm", "hand"));
    EXPECT_EQ(mesh->animationTransformationMatrices[2]->vertexWeights.size(), 2u);
    // A newly made string finds the entry, so names are compared by their text and not by pointer.
    // An unknown name throws instead of giving null.
    EXPECT_EQ(mesh->animationTransformationMatrixWithName(std::make_shared<std::string>("hand")),
              mesh->animationTransformationMatrices[2]);
    EXPECT_THAT([&] { mesh->animationTransformationMatrixWithName(std::make_shared<std::string>("leg")); },
                testing::ThrowsMessage<std::runtime_error>("No such animation transformation matrix with name leg"));
}

TEST(PelmoMeshTest, RejectsBonesWithoutNameOrWithAVertexOutsideTheMesh)
{
    auto unnamed = triangleMesh();
    unnamed->bones = { std::make_shared<PelmoBone>() };
    EXPECT_THAT([&] { unnamed->populateAnimationTransformationMatrices(); },
                testing::ThrowsMessage<std::runtime_error>("Bone name is null"));

    // 3 is one past the last valid ID and -1 is below the first, so both ends of the range are
    // covered.
    for (int vertexID : { 3, -1 }) {
        auto mesh = triangleMesh();
        mesh->bones = { bone("arm", { { vertexID, 1 } }) };
        EXPECT_THAT([&] { mesh->populateAnimationTransformationMatrices(); },
                    testing::ThrowsMessage<std::runtime_error>("Bone arm names vertex ID " + std::to_string(vertexID)
                                                               + ", but the mesh has 3 vertices"));
    }
}

// A new vertex already holds matrix 0 with weight 1. The first weight set takes over that slot
// instead of adding one, so indices 1 to 4 fill slots 0 to 3 exactly.
TEST(PelmoVertexTest, FirstWeightReplacesTheIdentitySlotAndAFifthFails)
{
    PelmoVertex vertex(0, 0, 0, 0, 0);
    for (int index = 1; index <= 4; index++) {
        vertex.setWeigthForMatrixAtIndex(0.1f * index, index);
    }
    for (int slot = 0; slot < 4; slot++) {
        EXPECT_EQ(vertex.indexForAnimationMatrixAtShaderIndex(slot), slot + 1);
        EXPECT_FLOAT_EQ(vertex.vertexWeightAtShaderIndex(slot), 0.1f * (slot + 1));
    }
    EXPECT_THAT([&] { vertex.setWeigthForMatrixAtIndex(0.5f, 5); },
                testing::ThrowsMessage<std::runtime_error>("More than 4 bones does not supported by engine"));
    // A repeated index would need a fifth slot too.
    EXPECT_THROW(vertex.setWeigthForMatrixAtIndex(0.5f, 1), std::runtime_error);
    // The refused calls must leave the vertex as it was: index 1 keeps 0.1 rather than 0.5, and
    // there are still four entries.
    EXPECT_EQ(vertex.weightForMatrixIndex.size(), 4u);
    EXPECT_FLOAT_EQ(vertex.weightForMatrixIndex[1], 0.1f);
    EXPECT_EQ(vertex.weights.size(), 4u);
}

} // namespace
