/*
 * Checks how KetraIOPelmoSystemFactory turns a scene object into the graphics object that gets
 * drawn. Each test builds an object from components, changes or removes some of them, and calls
 * the factory through build() or buildShared(). The results show where the model comes from (a
 * model file before serialized text), which material the mesh ends up with, and how flags choose
 * the layer. Unusable combinations must fail with a particular exception and message. The last
 * group passes a model cache and counts the reader's log lines to tell a fresh read from a shared
 * model.
 */
#include "FrontendTestSupport.h"

#include <VostrelEngineGameToolkitPelmo/KetraIOPelmoSystemFactory.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikFactory.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace FrontendTests;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

class GraphicsObjectFactoryTest : public testing::Test {
protected:
    // Calls the factory without a model cache, so models are not shared between calls; only
    // materials can be, through the fixture's library.
    std::shared_ptr<PelmoObject> build(const std::shared_ptr<VostrelCore::Object>& object)
    {
        return KetraIOPelmoSystemFactory::graphicsObjectFrom(object, materialLibrary);
    }

    // GoogleTest makes a new fixture for each test, so the library starts empty and a count of its
    // materials covers that test alone.
    std::shared_ptr<MaterialLibrary> materialLibrary = std::make_shared<MaterialLibrary>();
};

TEST_F(GraphicsObjectFactoryTest, CubeBecomesAGraphicsObjectKeyedByItsUuidWithItsPlacement)
{
    auto cube = makeCube(red, 1.5f, -2, 3.25f);
    // The getters hand back the object's own components, so these writes change the cube itself
    // and must come before build(). The values are exact in binary floating point, which lets the
    // checks below use plain equality.
    DrovikUtils::getObjectRotation(cube)->y = 0.5f;
    DrovikUtils::getObjectRotation(cube)->z = -1;
    DrovikUtils::getObjectScale(cube)->x = 2;
    DrovikUtils::getObjectScale(cube)->z = 0.25f;
    DrovikUtils::getObjectBrightness(cube)->value = 0.75f;

    auto graphicsObject = build(cube);

    EXPECT_EQ(graphicsObject->id, cube->uuid);
    EXPECT_EQ(graphicsObject->layer, 1);
    EXPECT_FALSE(graphicsObject->overlap);
    EXPECT_EQ(graphicsObject->brightness, 0.75f);
    auto same = [](const std::shared_ptr<PelmoVector>& vector, float x, float y, float z) {
        return vector->x == x && vector->y == y && vector->z == z;
    };
    EXPECT_TRUE(same(graphicsObject->position, 1.5f, -2, 3.25f));
    EXPECT_TRUE(same(graphicsObject->rotation, 0, 0.5f, -1));
    EXPECT_TRUE(same(graphicsObject->scale, 2, 1, 0.25f));
    ASSERT_EQ(graphicsObject->model->meshes.size(), 1u);
    EXPECT_EQ(graphicsObject->model->meshes[0]->vertices.size(), 24u);
    EXPECT_EQ(graphicsObject->model->meshes[0]->glIndicesCount, 36);
}

TEST_F(GraphicsObjectFactoryTest, SurfaceMaterialIsSharedWithTheMeshNotCopied)
{
    auto cube = makeCube(red, 0, 0, 0);
    auto surfaceMaterial = DrovikUtils::getObjectSurfaceMaterial(cube);

    auto graphicsObject = build(cube);

    // Both sides are pointers to one material, so painting the surface later also reaches the mesh
    // that was already built.
    EXPECT_EQ(graphicsObject->model->meshes[0]->material, surfaceMaterial->material);
}

TEST_F(GraphicsObjectFactoryTest, WithoutSurfaceMaterialTheMeshKeepsTheMaterialOfItsText)
{
    auto object = makeModelObject("Thing", cubeModelText({ TEST_DATA_DIR "/blue.png" }));

    auto graphicsObject = build(object);

    auto material = graphicsObject->model->meshes[0]->material;
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(*material->texturePath, TEST_DATA_DIR "/blue.png");
    // Looking up the same path returns the same pointer, which shows that the material was
    // registered in the library while the text was read.
    EXPECT_EQ(materialLibrary->materialForPath(material->texturePath), material);
}

TEST_F(GraphicsObjectFactoryTest, ModelsOfOneLibraryShareTheMaterialOfATexturePath)
{
    auto first = build(makeModelObject("Thing", cubeModelText({ TEST_DATA_DIR "/blue.png" })));
    auto second = build(makeModelObject("Thing", cubeModelText({ TEST_DATA_DIR "/blue.png" })));

    // The two models are read separately, yet the path leads both meshes to one material and the
    // library holds a single entry.
    EXPECT_EQ(first->model->meshes[0]->material, second->model->meshes[0]->material);
    EXPECT_EQ(materialLibrary->materials.size(), 1u);
}

struct LayerCase {
    bool onScreen;
    bool skybox;
    int layer;

    // GoogleTest finds this overload by argument type and uses it to describe the parameter when a
    // case fails.
    friend void PrintTo(const LayerCase& layerCase, std::ostream* stream)
    {
        *stream << "on screen " << layerCase.onScreen << ", skybox " << layerCase.skybox;
    }
};

class LayerTest : public GraphicsObjectFactoryTest, public testing::WithParamInterface<LayerCase> { };

TEST_P(LayerTest, FlagsChooseTheLayer)
{
    auto cube = makeCube(red, 0, 0, 0);
    // The flags are marker components: their presence under the right identifier counts, and they
    // carry no value.
    if (GetParam().onScreen) {
        cube->addComponent(makeMarker(DrovikConstComponentsFlag2D));
    }
    if (GetParam().skybox) {
        cube->addComponent(makeMarker(DrovikConstComponentsFlagSkybox));
    }

    EXPECT_EQ(build(cube)->layer, GetParam().layer);
}

// Neither flag gives layer 1, the skybox flag alone gives 0, and the 2D flag gives 2. The last
// case fixes the priority: with both flags set, 2D wins.
INSTANTIATE_TEST_SUITE_P(Flags, LayerTest,
                         testing::Values(LayerCase { false, false, 1 }, LayerCase { false, true, 0 },
                                         LayerCase { true, false, 2 }, LayerCase { true, true, 2 }),
                         [](const testing::TestParamInfo<LayerCase>& info) {
                             // Builds a name such as "OnScreenNotSkybox". GoogleTest requires
                             // these suffixes to be unique and free of spaces and punctuation.
                             return std::string(info.param.onScreen ? "OnScreen" : "NotOnScreen")
                                    + (info.param.skybox ? "Skybox" : "NotSkybox");
                         });

TEST_F(GraphicsObjectFactoryTest, ModelFileWinsOverTheSerializedText)
{
    // The text describes two meshes of 24 vertices and the file one mesh of 3, so the counts below
    // reveal which source was used.
    auto object = makeModelObject("Thing", cubeModelText({ "<No Path>", "<No Path>" }));
    object->addComponent(DrovikFactory::makeModelReferenceComponent(text(TEST_DATA_DIR "/triangle.pelmomodel")));

    testing::internal::CaptureStdout();
    auto graphicsObject = build(object);
    std::string output = testing::internal::GetCapturedStdout();

    ASSERT_EQ(graphicsObject->model->meshes.size(), 1u);
    EXPECT_EQ(graphicsObject->model->meshes[0]->vertices.size(), 3u);
    // The reader echoes every line it reads: the cube's vertices were never read.
    EXPECT_THAT(output, Not(HasSubstr("z = 1")));
}

TEST_F(GraphicsObjectFactoryTest, ModelFileAloneIsEnough)
{
    auto object = makeModelObject("Thing", "");
    // The helper always adds a serialized model component, even for empty text, so it has to be
    // removed to leave the file reference as the only source.
    object->removeComponent(text(DrovikConstComponentsSerializedModel));
    object->addComponent(DrovikFactory::makeModelReferenceComponent(text(TEST_DATA_DIR "/triangle.pelmomodel")));

    EXPECT_EQ(build(object)->model->meshes[0]->vertices.size(), 3u);
}

TEST_F(GraphicsObjectFactoryTest, ModelFileErrorsPassThrough)
{
    // Both objects also carry valid cube text. The expected exceptions therefore show that a
    // failing model file is reported and not quietly replaced by the text.
    auto missing = makeModelObject("Thing", cubeModelText());
    missing->addComponent(DrovikFactory::makeModelReferenceComponent(text(TEST_DATA_DIR "/missing.pelmomodel")));
    EXPECT_THAT([&] { build(missing); }, ThrowsMessage<std::runtime_error>(StartsWith("Cannot resolve path: ")));

    auto unknownFormat = makeModelObject("Thing", cubeModelText());
    unknownFormat->addComponent(DrovikFactory::makeModelReferenceComponent(text(TEST_DATA_DIR "/triangle.obj")));
    EXPECT_THAT([&] { build(unknownFormat); },
                ThrowsMessage<std::logic_error>("PelmoResourceLoader: unknown file format, stop"));
}

TEST_F(GraphicsObjectFactoryTest, ObjectWithoutModelComponentsIsRefused)
{
    auto object = makeModelObject("Thing", cubeModelText());
    // With neither a model file nor serialized text the factory has nothing to read, which is a
    // different error from the empty text in the next test.
    object->removeComponent(text(DrovikConstComponentsSerializedModel));

    EXPECT_THAT([&] { build(object); }, ThrowsMessage<std::runtime_error>("Can't load model for some reason"));
}

TEST_F(GraphicsObjectFactoryTest, ModelWithoutMeshesIsRefused)
{
    // Empty text is still accepted by the reader and yields a model without meshes; the factory
    // then refuses that model.
    EXPECT_THAT([&] { build(makeModelObject("Thing", "")); }, ThrowsMessage<std::runtime_error>("No meshes in model"));
}

TEST_F(GraphicsObjectFactoryTest, SurfaceMaterialNeedsExactlyOneMesh)
{
    // A surface material replaces the material of a single mesh, so two meshes leave no clear
    // target. The message ends with the count found, here 2.
    auto object = makeModelObject("Thing", cubeModelText({ "<No Path>", "<No Path>" }));
    object->addComponent(VostrelEngine::GameToolkit::Factory::makeSurfaceMaterial(64, 64));

    EXPECT_THAT([&] { build(object); },
                ThrowsMessage<std::runtime_error>("Can't add surface material, because pelmo object must contain "
                                                  "exactly 1 mesh; now meshes count:2"));
}

TEST_F(GraphicsObjectFactoryTest, MissingPlacementComponentPassesTheComponentError)
{
    auto cube = makeCube(red, 0, 0, 0);
    // Placement components have no defaults in the factory: when brightness is absent, the
    // lookup's own exception reaches the caller unchanged.
    cube->removeComponent(text(DrovikConstComponentsBrightness));

    EXPECT_THAT([&] { build(cube); },
                ThrowsMessage<std::runtime_error>(
                    "Object::getComponent - there is no component with class identifier: Brightness"));
}

TEST_F(GraphicsObjectFactoryTest, ModelWithAnimationsButNoneCurrentPlaysNothing)
{
    // The cube text ends with a newline, so the animation section can be appended directly and
    // starts on a line of its own.
    auto object = makeModelObject("Thing", cubeModelText()
                                               + "Animations\nAnimation - walk, duration = 100\n"
                                                 "Animation End\nAnimations End\n");

    testing::internal::CaptureStdout();
    auto graphicsObject = build(object);
    std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(graphicsObject->model->animations.size(), 1u);
    EXPECT_EQ(graphicsObject->model->currentAnimation, nullptr);
    // The log text stands for an attempt to start an animation. It must be absent when the model
    // has animations but none is current.
    EXPECT_THAT(output, Not(HasSubstr("unwrappedAnimationName")));
}

class SharedModelsTest : public GraphicsObjectFactoryTest {
protected:
    std::shared_ptr<PelmoObject> buildShared(const std::shared_ptr<VostrelCore::Object>& object)
    {
        // Passes the address of the fixture's cache, so successive calls within one test see the
        // models built by earlier ones.
        return KetraIOPelmoSystemFactory::graphicsObjectFrom(object, materialLibrary, &sharedModels);
    }

    // Counts how often the reader's opening message occurs, which is how these tests measure the
    // number of texts really parsed. The search resumes one character after each hit, and output
    // without the message gives 0.
    static int readings(const std::string& output)
    {
        int count = 0;
        for (auto at = output.find("Read serialized data:"); at != std::string::npos;
             at = output.find("Read serialized data:", at + 1)) {
            count++;
        }
        return count;
    }

    KetraIOPelmoModelCache sharedModels;
};

TEST_F(SharedModelsTest, OneTextIsReadOnceAndOneMaterialSharesOneModel)
{
    auto first = makeCube(red, 0, 0, 0);
    auto second = makeCube(red, 1, 0, 0);
    // The second cube paints with the first one's surface.
    second->removeComponent(text("Surface Material"));
    // First and second now agree in both text and material, which is the condition for sharing a
    // whole model. The third has the same text but a surface of its own.
    second->addComponent(DrovikUtils::getObjectSurfaceMaterial(first));
    auto third = makeCube(green, 2, 0, 0);

    testing::internal::CaptureStdout();
    auto a = buildShared(first);
    auto b = buildShared(second);
    auto c = buildShared(third);
    const std::string output = testing::internal::GetCapturedStdout();

    // Three objects, one parse: the third model is made from the text already read, even though it
    // is a separate model.
    EXPECT_EQ(readings(output), 1) << output;
    EXPECT_EQ(a->model, b->model);
    EXPECT_NE(a->model, c->model);
    EXPECT_NE(a->model->meshes[0], c->model->meshes[0]);
    // The third cube gets its own mesh, since a mesh carries its material, while the vertex data
    // is the same as the first cube's.
    EXPECT_EQ(c->model->meshes[0]->glVertices, a->model->meshes[0]->glVertices);
    EXPECT_EQ(a->model->meshes[0]->material, DrovikUtils::getObjectSurfaceMaterial(first)->material);
    EXPECT_EQ(c->model->meshes[0]->material, DrovikUtils::getObjectSurfaceMaterial(third)->material);
    // Sharing stops at the model; each graphics object keeps its own identity and placement.
    EXPECT_NE(a->id, b->id);
}

TEST_F(SharedModelsTest, AModelLivesOnlyWhileAnObjectHoldsIt)
{
    auto cube = makeCube(red, 0, 0, 0);
    // The returned graphics object is a temporary that dies at the end of this statement and takes
    // the last owning reference to its model with it. The expired weak pointer shows that the
    // cache does not keep models alive.
    std::weak_ptr<PelmoModel> model = buildShared(cube)->model;
    EXPECT_TRUE(model.expired());

    testing::internal::CaptureStdout();
    buildShared(cube);
    EXPECT_EQ(readings(testing::internal::GetCapturedStdout()), 1) << "read again once nothing held it";
}

TEST_F(SharedModelsTest, ModelsWithAnimationsAndOtherTextsAreNotShared)
{
    const std::string animated
        = cubeModelText() + "Animations\nAnimation - walk, duration = 100\nAnimation End\nAnimations End\n";
    auto walker = makeModelObject("Thing", animated);
    auto otherWalker = makeModelObject("Thing", animated);
    auto thing = makeModelObject("Thing", cubeModelText({ TEST_DATA_DIR "/blue.png" }));
    auto cube = makeCube(red, 0, 0, 0);

    testing::internal::CaptureStdout();
    auto a = buildShared(walker);
    auto b = buildShared(otherWalker);
    auto c = buildShared(thing);
    auto d = buildShared(cube);
    // All four calls parse. The two walkers have equal text but contain an animation, so neither
    // reuses the other's model, and the last two differ in their texture path.
    EXPECT_EQ(readings(testing::internal::GetCapturedStdout()), 4);
    EXPECT_NE(a->model, b->model);
    EXPECT_NE(c->model, d->model);
}

} // namespace
