/*
 * Checks that objects put into an objects context show up in the graphics scene and in rendered
 * pixels, and that bad input is refused with set messages. Most tests share a fixture that
 * subscribes a full IO system to a context: a change made through the context reaches the system
 * renderer, which keeps graphics objects looked up by uuid, and the test then reads that object's
 * fields or samples a screenshot. The remaining tests drive a bare renderer directly, to reach the
 * states that exist before set-up is complete. Order matters throughout: pre-initialization comes
 * first, then initialization, then the context's events.
 */
#include "FrontendTestSupport.h"

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>
#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystemRenderer.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <Pelmo/PelmoObject.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <stdexcept>

using namespace FrontendTests;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

// Near-face rectangle of the unit cube at (-0.5, -0.5, -5) seen from the origin along -Z: the face at distance 4
// spans 0.5 / 4 of the half-width each way, that is 512 +- 1.0083325 * 0.125 * 512 columns and
// 288 +- 1.7925910 * 0.125 * 288 rows, so columns 447.5 to 576.5 and rows 223.5 to 352.5.
struct Pixel {
    int x;
    int y;
};
// The inner points sit about 4.5 to 5.5 pixels within the edges worked out above, and the first
// four outer points about 4.5 beyond them: column 452 is inside the edge at 447.5 and 443 is
// outside it. That margin tolerates edge rounding yet catches a small error in position or scale.
// The last two outer points are near opposite corners of the frame.
const Pixel insideFrontCube[] = { { 512, 288 }, { 452, 288 }, { 571, 288 }, { 512, 228 }, { 512, 348 } };
const Pixel outsideFrontCube[] = { { 443, 288 }, { 581, 288 }, { 512, 219 }, { 512, 357 }, { 5, 5 }, { 1018, 570 } };

// The whole stack as the application builds it, with the objects context that feeds it.
class SceneMirrorTest : public testing::Test {
protected:
    // Subscribing comes last, so the first event from the context finds a renderer that already
    // has its controller and window parameters.
    void SetUp() override
    {
        ioSystem->preInitialize();
        ioSystem->initialize(editorParams());
        context->subscribe(ioSystem);
    }

    // Clearing the renderer's pointer back is enough to break the cycle. The fixture still holds
    // the IO system during this call, so the reset does not destroy it midway.
    void TearDown() override
    {
        // The IO system and its renderer hold each other for the life of the process; a test ends sooner.
        ioSystem->systemRenderer->ioSystem.reset();
    }

    // Renders before taking the screenshot, so each call shows the scene as it stands now and not
    // an earlier frame.
    std::shared_ptr<VostrelEngine::CommonTraits::Image> frame()
    {
        ioSystem->renderer->render(nullptr);
        return ioSystem->takeScreenshot();
    }

    // Gives null when nothing is registered under the object's uuid; tests use that as proof of
    // absence and must check for it before reading fields.
    std::shared_ptr<PelmoObject> graphicsObjectOf(const std::shared_ptr<VostrelCore::Object>& object)
    {
        return ioSystem->systemRenderer->pelmoController->getObjectWithID(object->uuid);
    }

    // Passing black turns this into a check that the cube is gone, since both loops then demand
    // black. The expectations are non-fatal, so one run reports every wrong point with its
    // coordinates.
    void expectFrontCubeOf(RGB color, const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image)
    {
        for (Pixel pixel : insideFrontCube) {
            EXPECT_EQ(colorAt(image, pixel.x, pixel.y), color) << pixel.x << ", " << pixel.y;
        }
        for (Pixel pixel : outsideFrontCube) {
            EXPECT_EQ(colorAt(image, pixel.x, pixel.y), black) << pixel.x << ", " << pixel.y;
        }
    }

    // GoogleTest builds a new fixture for each test, so neither the scene nor the camera carries
    // over from one to the next.
    std::shared_ptr<DrovikIOPelmoSystem> ioSystem = std::make_shared<DrovikIOPelmoSystem>();
    std::shared_ptr<DrovikObjectsContext> context = std::make_shared<DrovikObjectsContext>();
};

TEST_F(SceneMirrorTest, AddedCubeIsRegisteredUnderItsUuidAndDrawnWhereItStands)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -5);
    testing::internal::CaptureStdout();
    context->addObject(cube);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("DrovikIOPelmoSystemRenderer: object add - Cube\n"));

    // The assertion stops the test here on null, because the lines after it dereference the
    // pointer.
    auto graphicsObject = graphicsObjectOf(cube);
    ASSERT_NE(graphicsObject, nullptr);
    EXPECT_EQ(graphicsObject->layer, 1);
    EXPECT_EQ(graphicsObject->position->z, -5);
    expectFrontCubeOf(red, frame());
}

TEST_F(SceneMirrorTest, AddedModelsShareTheIOSystemMaterialLibrary)
{
    context->addObject(makeModelObject("Thing", cubeModelText({ TEST_DATA_DIR "/blue.png" })));
    EXPECT_NE(ioSystem->materialLibrary->materialForPath(text(TEST_DATA_DIR "/blue.png")), nullptr);
}

TEST_F(SceneMirrorTest, RepaintedSurfaceReachesTheDrawnCube)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -5);
    context->addObject(cube);
    // Draws the cube once while it is still red, so the repaint has to replace a surface already
    // used in a frame. Without this call the green could simply be picked up on first use. No
    // updateObject follows: flagging the surface is all that carries the change.
    frame();

    // The editor recolours its cursor cube this way: paint the component's surface and flag it.
    paint(DrovikUtils::getObjectSurfaceMaterial(cube), green);
    expectFrontCubeOf(green, frame());
}

TEST_F(SceneMirrorTest, UpdateMovesTheCubeButKeepsItsScale)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -5);
    context->addObject(cube);
    DrovikUtils::getObjectPosition(cube)->x = 1.5f;
    DrovikUtils::getObjectRotation(cube)->y = 0.25f;
    // Scale is changed along with position and rotation, but only those two are expected to be
    // copied; the graphics object stays at 1.
    DrovikUtils::getObjectScale(cube)->x = 3;
    context->updateObject(cube);

    auto graphicsObject = graphicsObjectOf(cube);
    EXPECT_EQ(graphicsObject->position->x, 1.5f);
    EXPECT_EQ(graphicsObject->rotation->y, 0.25f);
    EXPECT_EQ(graphicsObject->scale->x, 1);
}

TEST_F(SceneMirrorTest, MovedCubeIsDrawnAtItsNewPlace)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -5);
    context->addObject(cube);
    DrovikUtils::getObjectPosition(cube)->x = -2.5f;
    context->updateObject(cube);

    // The near face now spans x -2.5 to -1.5 at distance 4: columns 189.3 to 318.4.
    auto image = frame();
    EXPECT_EQ(colorAt(image, 254, 288), red);
    // The old centre must be empty. Even the cube's right side face ends near column 357, well
    // short of 512.
    EXPECT_EQ(colorAt(image, 512, 288), black);
}

TEST_F(SceneMirrorTest, UpdateCopiesBrightnessAndTheOverlapFlag)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -5);
    context->addObject(cube);
    DrovikUtils::getObjectBrightness(cube)->value = 0.5f;
    cube->addComponent(makeMarker("Overlap Object"));
    context->updateObject(cube);

    EXPECT_EQ(graphicsObjectOf(cube)->brightness, 0.5f);
    EXPECT_TRUE(graphicsObjectOf(cube)->overlap);
    RGB centre = colorAt(frame(), 512, 288);
    // Half of full red is 127.5, so 126 to 130 is accepted to allow for rounding in the renderer.
    EXPECT_NEAR(centre.red, 128, 2);
    EXPECT_EQ(centre.green, 0);

    // The flag follows the component's presence at each update, so taking the component away and
    // updating again has to clear it.
    cube->removeComponent(text("Overlap Object"));
    context->updateObject(cube);
    EXPECT_FALSE(graphicsObjectOf(cube)->overlap);
}

TEST_F(SceneMirrorTest, ShouldPlayAnimationPlaysOnceAndIsRemoved)
{
    // The model text is extended with an animation block named walk, the name that the marker
    // component asks for below.
    auto walker = makeModelObject("Walker", cubeModelText({ TEST_DATA_DIR "/blue.png" })
                                                + "Animations\nAnimation - walk, duration = 1000\n"
                                                  "Animation End\nAnimations End\n");
    context->addObject(walker);
    walker->addComponent(makeMarker("Should Play Animation"));
    // The component's instance identifier carries the name of the animation to play, while its
    // class identifier marks the request itself.
    walker->getComponent(text("Should Play Animation"))->setInstanceIdentifier(text("walk"));

    context->updateObject(walker);
    auto current = graphicsObjectOf(walker)->model->currentAnimation;
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(*current->name, "walk");
    EXPECT_FALSE(walker->containsComponentWithIdentifier(text("Should Play Animation")));

    // Capture begins after the first update, so only the second one is judged. With the request
    // component consumed, that update must not enter the animation branch and print its trace
    // again.
    testing::internal::CaptureStdout();
    context->updateObject(walker);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("unwrappedAnimationName")));
}

TEST_F(SceneMirrorTest, RemovedCubeLeavesTheSceneAndTheFrame)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -5);
    context->addObject(cube);
    // The cube is drawn once before removal, so the later black frame shows that something already
    // on screen disappears.
    frame();

    context->removeObject(cube);
    EXPECT_EQ(graphicsObjectOf(cube), nullptr);
    expectFrontCubeOf(black, frame());
}

TEST_F(SceneMirrorTest, RemovingWhatHasNoGraphicsObjectDoesNothing)
{
    // A camera at the origin with no rotation keeps the view that the sample points assume.
    auto camera = makeCamera(0, 0, 0, 0, 0, 0);
    auto ui = makeMarker("ui");
    context->addObject(camera);
    context->addObject(ui);
    auto cube = makeCube(red, -0.5f, -0.5f, -5);
    context->addObject(cube);

    context->removeObject(camera);
    context->removeObject(ui);
    // This cube was never added. Removing it must be harmless and must leave the registered cube
    // alone, unlike an update of an unknown cube, which throws.
    context->removeObject(makeCube(green, 0, 0, 0));
    EXPECT_NE(graphicsObjectOf(cube), nullptr);
    expectFrontCubeOf(red, frame());
}

TEST_F(SceneMirrorTest, CameraObjectMovesTheGraphicsCameraInsteadOfBeingDrawn)
{
    // Moving the camera to x = 2 puts the cube's near face at -2.5 to -1.5 relative to it, the
    // same columns as a cube moved to x = -2.5 before a camera at the origin.
    auto camera = makeCamera(2, 0, 0, 0, 0, 0);
    context->addObject(camera);
    context->addObject(makeCube(red, -0.5f, -0.5f, -5));

    EXPECT_EQ(graphicsObjectOf(camera), nullptr);
    // Seen from x = 2 the near face spans columns 189.3 to 318.4, and the right side face shows up to 357.1.
    auto image = frame();
    EXPECT_EQ(colorAt(image, 254, 288), red);
    EXPECT_EQ(colorAt(image, 380, 288), black);
    EXPECT_EQ(colorAt(image, 512, 288), black);

    DrovikUtils::getObjectPosition(camera)->x = 0;
    context->updateObject(camera);
    expectFrontCubeOf(red, frame());
}

TEST_F(SceneMirrorTest, CameraRotationIsInDegrees)
{
    // Turned by 90 degrees about x, the camera looks along -X.
    context->addObject(makeCamera(0, 0, 0, 90, 0, 0));
    // Red lies on the -X axis and green on -Z, so the centre pixel tells which way the camera
    // faces. Read as radians, 90 would come to about 117 degrees after whole turns, some 27 off
    // the axis, while the red cube's near face reaches only about 6 degrees to each side.
    context->addObject(makeCube(red, -5.5f, -0.5f, -0.5f));
    context->addObject(makeCube(green, -0.5f, -0.5f, -5));

    EXPECT_EQ(colorAt(frame(), 512, 288), red);
}

TEST_F(SceneMirrorTest, RemoveAllEmptiesTheSceneButLeavesTheCamera)
{
    context->addObject(makeCamera(0, 0, 0, 90, 0, 0));
    auto first = makeCube(red, -5.5f, -0.5f, -0.5f);
    auto second = makeCube(red, -0.5f, -0.5f, -5);
    context->addObject(first);
    context->addObject(second);

    context->removeAllObjects();
    EXPECT_EQ(graphicsObjectOf(first), nullptr);
    EXPECT_EQ(graphicsObjectOf(second), nullptr);
    EXPECT_EQ(colorAt(frame(), 512, 288), black);

    // Shows that the camera kept its turn: had it gone back to looking along -Z, this cube would
    // be out of view and the centre would stay black.
    context->addObject(makeCube(green, -5.5f, -0.5f, -0.5f));
    EXPECT_EQ(colorAt(frame(), 512, 288), green);
}

TEST_F(SceneMirrorTest, UiObjectIsAcceptedAndNotDrawn)
{
    auto ui = makeMarker("ui");
    testing::internal::CaptureStdout();
    context->addObject(ui);
    context->updateObject(ui);
    // Compares the whole output, so the update must print nothing and the add only its one line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "DrovikIOPelmoSystemRenderer: object add - ui\n");
    EXPECT_EQ(graphicsObjectOf(ui), nullptr);
}

TEST_F(SceneMirrorTest, OtherObjectsWithoutModelAreRefused)
{
    EXPECT_THAT([&] { context->addObject(makeMarker("Tree")); },
                ThrowsMessage<std::runtime_error>("Can't add object to system renderer"));
    // Updates of such objects are ignored.
    context->updateObject(makeMarker("Tree"));
    // An object with no class identifier is ignored on update, whereas adding one ends the
    // process.
    context->updateObject(std::make_shared<VostrelCore::Object>());
}

TEST_F(SceneMirrorTest, UpdateOfACubeThatWasNeverAddedFails)
{
    // A cube has a model, so its update needs a graphics object to write to; finding none is an
    // error and not a silent skip.
    EXPECT_THAT([&] { context->updateObject(makeCube(red, 0, 0, 0)); },
                ThrowsMessage<std::runtime_error>("graphics object - null"));
}

TEST_F(SceneMirrorTest, FactoryErrorsLeaveNothingInTheScene)
{
    // Empty model text yields no meshes. The factory throws before anything is registered, so the
    // failed add leaves no entry under the uuid.
    auto broken = makeModelObject("Thing", "");
    EXPECT_THAT([&] { context->addObject(broken); }, ThrowsMessage<std::runtime_error>("No meshes in model"));
    EXPECT_EQ(graphicsObjectOf(broken), nullptr);
}

TEST(SystemRendererTest, WindowNeedsTheGraphicsFacadeAndParameters)
{
    DrovikIOPelmoSystemRenderer renderer;
    // Valid parameters are passed to both calls, so the error can only come from the absent
    // controller.
    EXPECT_THAT([&] { renderer.fillParams(editorParams()); },
                ThrowsMessage<std::runtime_error>("Should initialize Pelmo controller first - stop"));
    EXPECT_THAT([&] { renderer.initializeWindow(editorParams()); },
                ThrowsMessage<std::runtime_error>("Should initialize Pelmo controller first - stop"));

    renderer.preInitialize();
    EXPECT_NE(renderer.pelmoController, nullptr);
    // With the controller in place the check moves on to the parameters, and a null set is refused
    // before any window is created.
    EXPECT_THAT([&] { renderer.initializeWindow(nullptr); },
                ThrowsMessage<std::runtime_error>("Can't initialize PelmoSystemRenderer - params initialize"));
    EXPECT_EQ(renderer.window, nullptr);
}

TEST(SystemRendererTest, PreInitializeReplacesTheGraphicsFacade)
{
    DrovikIOPelmoSystemRenderer renderer;
    renderer.preInitialize();
    auto first = renderer.pelmoController;
    renderer.preInitialize();
    // A second call swaps in a new controller, so a pointer taken earlier no longer names the one
    // in use.
    EXPECT_NE(renderer.pelmoController, first);
}

TEST(SystemRendererTest, Added3DObjectNeedsTheMaterialLibraryOfAPelmoIOSystem)
{
    auto renderer = std::make_shared<DrovikIOPelmoSystemRenderer>();
    renderer->preInitialize();
    auto cube = makeCube(red, 0, 0, 0);
    EXPECT_THAT([&] { renderer->objectsContextObjectAdded(nullptr, cube); },
                ThrowsMessage<std::runtime_error>("Material Library nullptr - stop"));

    // Three states give the same error: no IO system at all, one of the general type that is not a
    // Pelmo system, and a Pelmo system whose library has been cleared.
    renderer->ioSystem = std::make_shared<DrovikIOSystem>();
    EXPECT_THAT([&] { renderer->objectsContextObjectAdded(nullptr, cube); },
                ThrowsMessage<std::runtime_error>("Material Library nullptr - stop"));

    auto pelmoIOSystem = std::make_shared<DrovikIOPelmoSystem>();
    pelmoIOSystem->materialLibrary.reset();
    renderer->ioSystem = pelmoIOSystem;
    EXPECT_THAT([&] { renderer->objectsContextObjectAdded(nullptr, cube); },
                ThrowsMessage<std::runtime_error>("Material Library nullptr - stop"));
}

TEST(SystemRendererDeathTest, AddedObjectWithoutClassIdentifierEndsTheProcess)
{
    DrovikIOPelmoSystemRenderer renderer;
    auto object = std::make_shared<VostrelCore::Object>();
    // Only the instance identifier is set. It still appears in the log line, which is printed
    // before the empty class identifier is noticed and the process exits with code 1. The
    // statement runs in a child process, so neither the redirect nor the exit touches the test
    // runner.
    object->setInstanceIdentifier(text("nameless"));
    // The message goes to standard output; the death test reads standard error.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            renderer.objectsContextObjectAdded(nullptr, object);
        },
        testing::ExitedWithCode(1),
        "DrovikIOPelmoSystemRenderer: object add - nameless\nDrovikIOPelmoSystemRenderer: empty name for added object "
        "- exit\n");
}

} // namespace
