/*
 * Feeds model text to the reader and checks the meshes, bones, nodes and animations that come out,
 * along with the printed output and the exceptions. A Mesh line opens a mesh, the lines after it
 * fill it, and the Material line adds it to the model and packs its drawing data, so the order of
 * lines decides the result. A material library passed between reads makes meshes with the same
 * texture path share one material. The last tests go through the resource loader, which picks a
 * reader by file extension.
 */
#include "ModelTestSupport.h"

#include <Pelmo/PelmoModelLoaderPelmo.h>
#include <Pelmo/PelmoResourceLoader.h>
#include <Pelmo/PelmoUtils.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>

namespace {

using PelmoTests::readModel;

// Ends with a newline and has no Material line, so a test can append more lines to the still open
// mesh.
const std::string triangle = "Mesh\n"
                             "Vertex - x = 0, y = 0, z = 0, u = 0, v = 0\n"
                             "Vertex - x = 1, y = 0, z = 0, u = 1, v = 0\n"
                             "Vertex - x = 0, y = 1, z = 0, u = 0, v = 1\n"
                             "Index = 0, 1, 2\n";

// The text has to read without an exception, because the capture ends only after the read returns.
std::string readOutput(const std::string& text)
{
    testing::internal::CaptureStdout();
    readModel(text);
    return testing::internal::GetCapturedStdout();
}

// A 2 by 1 PNG: one red pixel, one half-transparent blue one.
std::string writeTexture(const std::string& name)
{
    // This format differs from the ABGR8888 that the sharing test expects after loading, so that
    // test does not just get back the layout used here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // With a single row the row pitch plays no part, and index 1 is simply the second pixel.
    pixels[0] = SDL_MapRGBA(surface->format, 255, 0, 0, 255);
    pixels[1] = SDL_MapRGBA(surface->format, 0, 0, 255, 128);
    // A folder of this run's own, removed at its end.
    static VoxmereTesting::ScratchFolder folder;
    // The folder is static, so the returned path stays usable after this function ends. Textures
    // written in one run share the folder and need different names.
    std::string path = (folder.path / name).string();
    EXPECT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
    return path;
}

TEST(PelmoModelReaderTest, EmptyTextHasNoMeshes)
{
    testing::internal::CaptureStdout();
    auto model = readModel("");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Read serialized data:\nPelmoModel: deserialized from string with meshes count: 0\n");
    EXPECT_TRUE(model->meshes.empty());
    EXPECT_FALSE(model->rootNode);
}

TEST(PelmoModelReaderTest, MeshWithoutTextureIsPackedAndNotStored)
{
    auto library = std::make_shared<MaterialLibrary>();
    // The path "<No Path>" marks a mesh without a texture: it still gets a material, but with a
    // null surface, and nothing is put into the library.
    auto model = readModel(triangle + "Material - Texture path = <No Path>", library);
    ASSERT_EQ(model->meshes.size(), 1u);
    const auto& mesh = model->meshes[0];
    EXPECT_EQ(mesh->vertices.size(), 3u);
    EXPECT_THAT(mesh->indices, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(*mesh->material->texturePath, "<No Path>");
    EXPECT_EQ(mesh->material->surface, nullptr);
    EXPECT_TRUE(mesh->glDataUpdated);
    EXPECT_EQ(mesh->glVertices.size(), 39u);
    // Without bones the list still holds one entry, the unit matrix.
    EXPECT_EQ(mesh->animationTransformationMatrices.size(), 1u);
    EXPECT_TRUE(library->materials.empty());
    EXPECT_TRUE(model->isValid());
}

// The unknown Header line is echoed and otherwise ignored. The matrices are populated only after
// the Material line has been echoed, which shows that this line triggers the packing.
TEST(PelmoModelReaderTest, TopLevelLinesAreEchoed)
{
    EXPECT_EQ(readOutput("Header\nMesh\nMaterial - Texture path = <No Path>"),
              "Read serialized data:\nHeader\nMesh\nMesh was added\nMaterial - Texture path = <No Path>\n"
              "Populated animation transformation matrices vector, size: 1\n"
              "PelmoModel: deserialized from string with meshes count: 1\n");
}

TEST(PelmoModelReaderTest, CubeTextIsOneMeshOf24VerticesAnd36Indices)
{
    auto model = readModel(PelmoTests::fixtureText("cube.pelmomodel"));
    ASSERT_EQ(model->meshes.size(), 1u);
    const auto& mesh = model->meshes[0];
    EXPECT_EQ(mesh->vertices.size(), 24u);
    EXPECT_EQ(mesh->indices.size(), 36u);
    EXPECT_EQ(mesh->material->surface, nullptr);
    EXPECT_EQ(*mesh->material->texturePath, "<No Path>");
    // The first and last six indices are checked in file order, so a lost, swapped or repeated
    // Index line at either end shows up even when the total is right.
    EXPECT_THAT(std::vector<std::uint16_t>(mesh->indices.begin(), mesh->indices.begin() + 6),
                testing::ElementsAre(2, 0, 3, 0, 2, 1));
    EXPECT_THAT(std::vector<std::uint16_t>(mesh->indices.end() - 6, mesh->indices.end()),
                testing::ElementsAre(21, 22, 20, 23, 20, 22));
    EXPECT_EQ(mesh->vertices[2]->position->z, 1.0f);
    EXPECT_EQ(mesh->vertices[2]->uvTextureCoordinates->u, 1.0f);
    // 24 vertices of 13 floats make 312.
    EXPECT_EQ(mesh->glVertices.size(), 24u * 13u);
}

TEST(PelmoModelReaderTest, MeshesNamingOneTextureShareOneMaterialLoadedOnce)
{
    auto path = writeTexture("shared.png");
    auto library = std::make_shared<MaterialLibrary>();
    // Two complete meshes name the same file, so the second Material line has to find what the
    // first one loaded.
    auto text = triangle + "Material - Texture path = " + path + "\n" + triangle + "Material - Texture path = " + path;
    auto model = readModel(text, library);
    ASSERT_EQ(model->meshes.size(), 2u);
    auto material = model->meshes[0]->material;
    EXPECT_EQ(model->meshes[1]->material, material);
    // The lookup uses a new string object, so the library matches paths by text.
    EXPECT_EQ(library->materialForPath(std::make_shared<std::string>(path)), material);
    EXPECT_EQ(library->materials.size(), 1u);

    ASSERT_NE(material->surface, nullptr);
    EXPECT_EQ(material->surface->w, 2);
    EXPECT_EQ(material->surface->h, 1);
    EXPECT_EQ(material->surface->format->format, Uint32(SDL_PIXELFORMAT_ABGR8888));
    const auto* bytes = static_cast<const Uint8*>(material->surface->pixels);
    // ABGR8888 names a packed 32-bit value; on a little-endian machine its bytes lie in memory as
    // red, green, blue, alpha. The red pixel is therefore 255, 0, 0, 255 and the blue one 0, 0,
    // 255, 128. The bytes are widened to int so that a failure prints numbers rather than
    // characters.
    EXPECT_THAT(std::vector<int>(bytes, bytes + 8), testing::ElementsAre(255, 0, 0, 255, 0, 0, 255, 128));

    // The library answers for the path from now on, even once the file is gone.
    std::remove(path.c_str());
    EXPECT_EQ(readModel(text, library)->meshes[0]->material, material);
    // Without the filled library the texture has to be loaded again, and the missing file fails
    // the whole read instead of leaving a null surface.
    EXPECT_THAT([&] { readModel(text); },
                testing::ThrowsMessage<std::runtime_error>("PelmoModelLoaderAssimp: cannot load texture: " + path));

    library->clear();
    EXPECT_TRUE(library->materials.empty());
}

// A mesh still open at the end of the text is dropped, even with all its vertices and indices
// read.
TEST(PelmoModelReaderTest, OnlyTheMaterialLineCompletesAMesh)
{
    EXPECT_TRUE(readModel(triangle)->meshes.empty());

    // The second Mesh line discards the unfinished triangle and starts afresh, so the result has
    // one vertex instead of four and no indices.
    auto model
        = readModel(triangle + "Mesh\nVertex - x = 5, y = 0, z = 0, u = 0, v = 0\nMaterial - Texture path = <No Path>");
    ASSERT_EQ(model->meshes.size(), 1u);
    ASSERT_EQ(model->meshes[0]->vertices.size(), 1u);
    EXPECT_EQ(model->meshes[0]->vertices[0]->position->x, 5);
    EXPECT_TRUE(model->meshes[0]->indices.empty());
}

// The mesh stays open for more lines after its Material line, but packing has already happened.
// The three vertices arrive in the mesh while the packed array stays empty, so a writer must put
// Material last.
TEST(PelmoModelReaderTest, LinesAfterTheMaterialLineMissTheDrawingData)
{
    // Cutting off the leading Mesh line keeps the vertices in the mesh that is already complete; a
    // second Mesh line would open another.
    auto model
        = readModel("Mesh\nMaterial - Texture path = <No Path>\n" + triangle.substr(std::string("Mesh\n").size()));
    ASSERT_EQ(model->meshes.size(), 1u);
    EXPECT_EQ(model->meshes[0]->vertices.size(), 3u);
    EXPECT_TRUE(model->meshes[0]->glVertices.empty());
    EXPECT_EQ(model->meshes[0]->glIndicesCount, 0);
}

TEST(PelmoModelReaderTest, IndicesAreTruncatedTo16BitsAndNeedThreeNumbers)
{
    auto model = readModel("Mesh\nIndex = 65537, 65535, 7\nMaterial - Texture path = <No Path>");
    // 65537 is 65536 + 1, so its low 16 bits are 1. 65535 is the largest value that fits and stays
    // as it is.
    EXPECT_THAT(model->meshes[0]->indices, testing::ElementsAre(1, 65535, 7));

    // The line does not match the three-group pattern, so the groups come back empty and the
    // number conversion throws. The blank y below fails in the same way.
    EXPECT_THROW(readModel("Mesh\nIndex = 1, 2"), std::invalid_argument);
    // This number is beyond the int range and throws, unlike 65537, which is converted first and
    // then cut to 16 bits.
    EXPECT_THROW(readModel("Mesh\nIndex = 1, 2, 99999999999"), std::out_of_range);
    EXPECT_THROW(readModel("Mesh\nVertex - x = 1, y = , z = 0, u = 0, v = 0"), std::invalid_argument);
    EXPECT_THROW(readModel("Mesh\nVertex - x = 1e99, y = 0, z = 0, u = 0, v = 0"), std::out_of_range);
}

TEST(PelmoModelReaderTest, NumbersReadInEveryFormStrtofTakes)
{
    // Conversion stops at the first character that does not belong to a number, so "1xyz" gives 1.
    // The second blank before 7 ends up in the group and is skipped.
    auto model = readModel("Mesh\nVertex - x = 0.500000, y = -2.5e-3, z = inf, u = 1xyz, v =  7\n"
                           "Material - Texture path = <No Path>");
    const auto& vertex = model->meshes[0]->vertices[0];
    EXPECT_EQ(vertex->position->x, 0.5f);
    EXPECT_EQ(vertex->position->y, -0.0025f);
    EXPECT_TRUE(std::isinf(vertex->position->z));
    EXPECT_EQ(vertex->uvTextureCoordinates->u, 1);
    EXPECT_EQ(vertex->uvTextureCoordinates->v, 7);
}

// The message must match the exception exactly, whereas output need only occur somewhere in what
// was printed, since the echoed lines are printed too.
struct MisplacedLineCase {
    std::string name;
    std::string text;
    std::string message;
    std::string output;
};

std::ostream& operator<<(std::ostream& stream, const MisplacedLineCase& lineCase) { return stream << lineCase.name; }

class MisplacedLineTest : public testing::TestWithParam<MisplacedLineCase> { };

TEST_P(MisplacedLineTest, RaisesInsteadOfEndingTheProcess)
{
    testing::internal::CaptureStdout();
    // The exception is caught inside this check, so the capture is still ended on the next line
    // and does not run on into another test.
    EXPECT_THAT([&] { readModel(GetParam().text); }, testing::ThrowsMessage<std::runtime_error>(GetParam().message));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr(GetParam().output));
}

// The first four cases use a line that needs an open mesh where there is none. ChildMatrix opens a
// list of children and gives a matrix before naming a child node. WeightOutsideMesh is well-formed
// text whose bone fails only when its vertex ID is compared with the mesh: ID 3 with vertices 0 to
// 2.
INSTANTIATE_TEST_SUITE_P(
    Lines, MisplacedLineTest,
    testing::Values(
        MisplacedLineCase {
            "Vertex", "Vertex - x = 0, y = 0, z = 0, u = 0, v = 0",
            "PelmoModel deserialize from string error - mesh is null - incorrect model string format",
            "PelmoModel deserialize from string error - mesh is null - incorrect model string format\n" },
        MisplacedLineCase { "Index", "Index = 0, 1, 2",
                            "PelmoModel deserialize from string error - Index line before any Mesh line", "" },
        MisplacedLineCase { "Material", "Material - Texture path = <No Path>",
                            "PelmoModel deserialize from string error - Material line before any Mesh line", "" },
        MisplacedLineCase { "Bone", "Bone - arm\nBone End",
                            "PelmoModel deserialize from string error - Bone line before any Mesh line", "" },
        MisplacedLineCase { "ChildMatrix",
                            "Node - root\nNode Childs\nMatrix 4 - 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1\n",
                            "nodeChild is nullptr", "nodeChild is nullptr\n" },
        MisplacedLineCase { "WeightOutsideMesh",
                            triangle
                                + "Bone - arm\nVertex Weights\nVertex Weight - vertexID = 3, weight = 1\n"
                                  "Vertex Weights End\nBone End\nMaterial - Texture path = <No Path>",
                            "Bone arm names vertex ID 3, but the mesh has 3 vertices", "" }),
    [](const auto& info) { return info.param.name; });

// Each bone is valid by itself and the weights add up to 1, but all five want a slot on vertex 0,
// which has four. The surplus bone is not dropped; no model is returned at all.
TEST(PelmoModelReaderTest, FiveBonesOnOneVertexFailTheRead)
{
    std::string text = triangle;
    for (int bone = 0; bone < 5; bone++) {
        text += "Bone - b" + std::to_string(bone)
                + "\nVertex Weights\nVertex Weight - vertexID = 0, weight = 0.2\n"
                  "Vertex Weights End\nBone End\n";
    }
    text += "Material - Texture path = <No Path>";
    EXPECT_THAT([&] { readModel(text); },
                testing::ThrowsMessage<std::runtime_error>("More than 4 bones does not supported by engine"));
}

TEST(PelmoModelReaderTest, ReadsBonesNodesAndAnimations)
{
    testing::internal::CaptureStdout();
    auto model = readModel(PelmoTests::fixtureText("skeleton.pelmomodel"));
    auto output = testing::internal::GetCapturedStdout();

    // The capture has already ended here, so an ASSERT that leaves the test early does not keep
    // stdout redirected.
    ASSERT_EQ(model->meshes.size(), 1u);
    const auto& mesh = model->meshes[0];
    ASSERT_EQ(mesh->bones.size(), 2u);
    EXPECT_EQ(*mesh->bones[1]->name, "hand");
    EXPECT_EQ(mesh->bones[1]->vertexWeights.size(), 2u);
    EXPECT_EQ(mesh->animationTransformationMatrices.size(), 3u);
    // The same eight floats as in the test that packs two bones by hand, so reading from text and
    // building in memory have to agree.
    EXPECT_THAT(std::vector<float>(mesh->glVertices.begin() + 18, mesh->glVertices.begin() + 26),
                testing::ElementsAre(1, 0.25f, 2, 0.75f, 0, 0, 0, 0));

    ASSERT_TRUE(model->rootNode);
    EXPECT_EQ(*model->rootNode->name, "arm");
    // matrix[3] is the translation column; the text gives these numbers as the fourth, eighth and
    // twelfth values of its row-by-row line.
    EXPECT_EQ(model->rootNode->transformationMatrix->matrix[3], glm::vec4(5, 6, 7, 1));
    ASSERT_EQ(model->rootNode->childs.size(), 1u);
    EXPECT_EQ(*model->rootNode->childs[0]->name, "hand");
    EXPECT_EQ(model->rootNode->childs[0]->transformationMatrix->matrix, glm::mat4(1.0f));

    // Looking up a missing key with [] would insert a null animation, so the name is checked
    // first.
    ASSERT_EQ(model->animations.count("wave"), 1u);
    auto animation = model->animations["wave"];
    // The duration is parsed as a float and then widened, so it equals double(1000.9f) and not the
    // double 1000.9.
    EXPECT_DOUBLE_EQ(animation->duration, double(1000.9f));
    ASSERT_EQ(animation->nodeAnimations.size(), 2u);
    const auto& arm = animation->nodeAnimations[0];
    // The node animation points at the very node in the tree, not at a copy, so a change to either
    // is seen through the other.
    EXPECT_EQ(arm->node, model->rootNode);
    ASSERT_EQ(arm->positionKeyframes.size(), 2u);
    EXPECT_EQ(arm->positionKeyframes[1]->time, 1000);
    EXPECT_EQ(arm->positionKeyframes[1]->vector->x, 10);
    ASSERT_EQ(arm->rotationKeyframes.size(), 1u);
    EXPECT_EQ(arm->rotationKeyframes[0]->quaternion->w, 1);
    EXPECT_TRUE(arm->scalingKeyframes.empty());
    // A node animation without a matching node is kept in the list with a null node, so code that
    // walks the list has to test for null.
    EXPECT_FALSE(animation->nodeAnimations[1]->node);

    EXPECT_THAT(output, testing::HasSubstr("Incorrent node animation, break\n"));
    EXPECT_THAT(output, testing::HasSubstr("Converted animation loaded: wave\nNode animations count: 2\nwave\nwave\n"));
}

// End lines are not needed for data to be kept, as each item is attached to its owner before its
// block is closed. The bone also shows that a mesh accepts bones after its Material line.
TEST(PelmoModelReaderTest, TextEndingInsideABlockKeepsWhatWasRead)
{
    auto model = readModel(triangle
                           + "Material - Texture path = <No Path>\nBone - arm\nVertex Weights\n"
                             "Vertex Weight - vertexID = 1, weight = 0.5");
    ASSERT_EQ(model->meshes.size(), 1u);
    ASSERT_EQ(model->meshes[0]->bones.size(), 1u);
    EXPECT_EQ(model->meshes[0]->bones[0]->vertexWeights.size(), 1u);

    // The animation is stored under its name although neither the keyframe block nor the animation
    // is ended. No mesh is needed for nodes and animations.
    auto animated
        = readModel("Node - root\nNode End\nAnimations\nAnimation - run, duration = 5\nNode Animation - root\n"
                    "Position Keyframes\nVectorKeyframe - time = 1, x = 2, y = 3, z = 4");
    ASSERT_EQ(animated->animations.count("run"), 1u);
    ASSERT_EQ(animated->animations["run"]->nodeAnimations.size(), 1u);
    EXPECT_EQ(animated->animations["run"]->nodeAnimations[0]->positionKeyframes.size(), 1u);
}

// With line ends of \r\n the \r stays at the end of each line. If it got into the path group, the
// text would no longer equal "<No Path>" and would be taken for a texture file.
TEST(PelmoModelReaderTest, CarriageReturnsStayOutOfTheGroups)
{
    auto model
        = readModel("Mesh\r\nVertex - x = 1, y = 2, z = 3, u = 0, v = 0\r\nMaterial - Texture path = <No Path>\r\n");
    ASSERT_EQ(model->meshes.size(), 1u);
    EXPECT_EQ(*model->meshes[0]->material->texturePath, "<No Path>");
    EXPECT_EQ(model->meshes[0]->vertices[0]->position->z, 3);
}

// Keywords are looked for anywhere in a line, and Mesh is tried before Material. "Mesh.png"
// therefore makes this a Mesh line: the triangle is dropped, the new mesh is never completed, and
// no texture is loaded.
TEST(PelmoModelReaderTest, TexturePathWithAHigherKeywordIsTakenForThatLine)
{
    auto model = readModel(triangle + "Material - Texture path = Mesh.png");
    EXPECT_TRUE(model->meshes.empty());
}

// Animations are keyed by name, so the duration 7 of the second one wins over 5 and the map keeps
// a single entry.
TEST(PelmoModelReaderTest, LaterAnimationOfTheSameNameReplacesTheEarlier)
{
    auto model = readModel("Animations\nAnimation - run, duration = 5\nAnimation End\n"
                           "Animation - run, duration = 7\nAnimation End\nAnimations End");
    ASSERT_EQ(model->animations.size(), 1u);
    EXPECT_EQ(model->animations["run"]->duration, 7);
}

// The result is a separate model, so one object can be used for several reads without meshes
// piling up in it.
TEST(PelmoModelReaderTest, ReadingLeavesTheCalledModelUnchanged)
{
    PelmoModel callee;
    auto model
        = callee.deserializeFromString(std::make_shared<std::string>(triangle + "Material - Texture path = <No Path>"),
                                       std::make_shared<MaterialLibrary>());
    EXPECT_EQ(model->meshes.size(), 1u);
    EXPECT_TRUE(callee.meshes.empty());
    // A null library is refused with an exception; a caller without materials still has to pass an
    // empty one.
    EXPECT_THROW(callee.deserializeFromString(std::make_shared<std::string>(""), std::shared_ptr<MaterialLibrary>()),
                 std::runtime_error);
}

struct ExtensionCase {
    std::string path;
    std::string extension;
};

std::ostream& operator<<(std::ostream& stream, const ExtensionCase& extensionCase)
{
    return stream << extensionCase.path;
}

class FilePathExtensionTest : public testing::TestWithParam<ExtensionCase> { };

// The search for the point does not stop at a slash: "models.old/cube" gives "old/cube", taken
// from the folder name. A path without a point comes back whole.
TEST_P(FilePathExtensionTest, TakesTheTextAfterTheLastPoint)
{
    EXPECT_EQ(*PelmoUtils::filePathExtension(std::make_shared<std::string>(GetParam().path)), GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(Paths, FilePathExtensionTest,
                         testing::Values(ExtensionCase { "models/cube.pelmomodel", "pelmomodel" },
                                         ExtensionCase { "models.old/cube", "old/cube" },
                                         ExtensionCase { "models/cube", "models/cube" },
                                         ExtensionCase { "cube.", "" }));

TEST(PelmoResourceLoaderTest, LoadsModelFilesAndRefusesOtherExtensions)
{
    auto library = std::make_shared<MaterialLibrary>();
    auto model = PelmoResourceLoader::loadResource(
        std::make_shared<std::string>(PelmoTests::fixturePath("cube.pelmomodel")), library);
    ASSERT_EQ(model->meshes.size(), 1u);
    EXPECT_EQ(model->meshes[0]->vertices.size(), 24u);

    // A file that cannot be found reads as empty text, so the result is a model without meshes
    // rather than an exception. Callers can tell by isValid, which rejects such a model.
    auto missing
        = PelmoModelLoaderPelmo::loadModel(std::make_shared<std::string>("/nonexistent/x.pelmomodel"), library);
    EXPECT_TRUE(missing->meshes.empty());

    // The extension decides before the content matters, so this file need not exist. The path and
    // the extension are printed, while the exception text names neither.
    auto path = std::make_shared<std::string>("models/cube.obj");
    testing::internal::CaptureStdout();
    EXPECT_THAT([&] { PelmoResourceLoader::loadResource(path, library); },
                testing::ThrowsMessage<std::logic_error>("PelmoResourceLoader: unknown file format, stop"));
    EXPECT_EQ(
        testing::internal::GetCapturedStdout(),
        "PelmoResourceLoader: Could not load file: models/cube.obj\nPelmoResourceLoader: Unknown file format: obj\n");
}

// The text comes straight from the serialized object here, so there is no path and no extension to
// choose a reader by.
TEST(PelmoResourceLoaderTest, ReadsTheTextOfASerializedModel)
{
    auto serialized = std::make_shared<DrovikSerializedModel>(
        std::make_shared<std::string>(PelmoTests::fixtureText("cube.pelmomodel")));
    auto model = PelmoResourceLoader::deserializeModel(serialized, std::make_shared<MaterialLibrary>());
    ASSERT_EQ(model->meshes.size(), 1u);
    EXPECT_EQ(model->meshes[0]->indices.size(), 36u);
}

} // namespace
