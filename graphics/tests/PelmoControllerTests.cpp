/*
 * Checks the controller that stands in front of the renderer: its registry of objects by
 * identifier, the camera setters and the window set-up. The fixture opens a window, and frame()
 * renders and then takes the picture that the tests compare. Adding an object puts it in both the
 * registry and the scene, and several tests show where the two can drift apart. The camera tests
 * place an object where the moved camera should see it and compare it with a known projection.
 */
#include "RendererTestSupport.h"

#include <Pelmo/PelmoController.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/WindowSize.h>

#include <functional>

using namespace PelmoTests;
using VoxmereTesting::messageOf;
using VoxmereTesting::windowSize;

namespace {

class PelmoControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come first, since the window can be opened only after this step.
        controller.preInitialize();
        window = controller.initializeWindow(makeParams(1024, 576));
    }

    std::shared_ptr<VostrelEngine::CommonTraits::Image> frame()
    {
        // The screenshot shows what was last rendered, so changes to scene or camera appear only
        // after this call.
        controller.render();
        return controller.takeScreenshot();
    }

    PelmoController controller;
    // Filled from the controller's return value. The fixture does not destroy the window itself.
    SDL_Window* window = nullptr;
};

TEST(PelmoControllerSetUpTest, FillParamsWritesTheDesktopSize)
{
    // Has its own controller because fillParams is called here before a window exists, which the
    // fixture's SetUp would not allow.
    PelmoController controller;
    controller.preInitialize();
    auto params = makeParams(1, 1);
    controller.fillParams(params);
    SDL_DisplayMode desktop;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    EXPECT_EQ(params->width, desktop.w);
    EXPECT_EQ(params->height, desktop.h);
}

TEST_F(PelmoControllerTest, InitializeWindowReturnsTheOpenWindow)
{
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windowSize(window), std::make_pair(1024, 576));
    EXPECT_TRUE(shows(frame(), {}));
}

TEST_F(PelmoControllerTest, AddingAnEmptyObjectIsALogicError)
{
    try {
        controller.addObject(nullptr);
        // Reached only if nothing was thrown. An exception that is not a logic_error passes the
        // handler and fails the test as well, so the type is checked along with the text.
        FAIL() << "added a null object";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Can't add null object");
    }
}

TEST_F(PelmoControllerTest, AnUnknownIdentifierFindsNothingAndRegistersNothing)
{
    // The lookup must not insert an entry for the unknown identifier. A null object left in the
    // registry would come up in removeAllObjects, which is expected to print nothing.
    EXPECT_EQ(controller.getObjectWithID("never added"), nullptr);
    testing::internal::CaptureStdout();
    controller.removeAllObjects();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(controller.getObjectWithID("never added"), nullptr);
}

TEST_F(PelmoControllerTest, AddedObjectsAreFoundAndDrawn)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    cube->id = "7";
    controller.addObject(cube);
    EXPECT_EQ(controller.getObjectWithID("7"), cube);
    EXPECT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), red));
}

TEST_F(PelmoControllerTest, ASecondObjectUnderTheSameIdentifierReplacesTheRegistryEntryOnly)
{
    auto first = makeTile(red, -2, -0.5f, -5);
    auto second = makeTile(green, 1, -0.5f, -5);
    first->id = "same";
    second->id = "same";
    controller.addObject(first);
    controller.addObject(second);
    // The registry holds one object per identifier, so the first tile can no longer be found by
    // its identifier although the scene still has it.
    EXPECT_EQ(controller.getObjectWithID("same"), second);
    // The replaced object is still drawn.
    EXPECT_TRUE(shows(frame(), { { faceOfTileAt(-2, -0.5f, -5), red }, { faceOfTileAt(1, -0.5f, -5), green } }));
}

TEST_F(PelmoControllerTest, RemoveObjectUnregistersItAndReportsAfterTheRenderer)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    cube->id = "42";
    controller.addObject(cube);
    testing::internal::CaptureStdout();
    controller.removeObject(cube);
    // The order of the two lines shows that the renderer finishes its part before the controller
    // reports.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Layer removed\nRemove object with ID: 42\n");
    EXPECT_EQ(controller.getObjectWithID("42"), nullptr);
    EXPECT_TRUE(shows(frame(), {}));
}

TEST_F(PelmoControllerTest, RemovingAnObjectTheRendererDoesNotHoldRaisesAfterUnregistering)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    cube->id = "moved";
    controller.addObject(cube);
    // The renderer looks for the object in the layer named by its current value, so changing the
    // layer after adding makes the removal fail.
    cube->layer = 2;
    EXPECT_EQ(messageOf([&] { controller.removeObject(cube); }),
              "Can't remove object, because layer does not exist in layer map")
        << "removed from a layer that does not exist";
    // The registry entry is dropped before the renderer raises and is not put back.
    EXPECT_EQ(controller.getObjectWithID("moved"), nullptr);
}

TEST_F(PelmoControllerTest, RemoveAllObjectsEmptiesRegistryAndScene)
{
    auto left = makeTile(red, -2, -0.5f, -5);
    auto right = makeTile(green, 1, -0.5f, -5, 2);
    left->id = "a";
    right->id = "b";
    controller.addObject(left);
    controller.addObject(right);
    controller.setCameraZ(1);
    controller.removeAllObjects();
    EXPECT_EQ(controller.getObjectWithID("a"), nullptr);
    EXPECT_EQ(controller.getObjectWithID("b"), nullptr);
    EXPECT_TRUE(shows(frame(), {}));
}

// The position is the camera's plus (-0.25, -0.75, -4). For a camera at x 3 that gives 2.75, and
// for one at z 10 it gives 6.
struct CameraCase {
    const char* name;
    std::function<void(PelmoController&)> move;
    // Where a tile must stand to be seen straight ahead, at distance 4, by the moved camera.
    float x;
    float y;
    float z;
};

void PrintTo(const CameraCase& param, std::ostream* stream) { *stream << param.name; }

class CameraTest : public PelmoControllerTest, public testing::WithParamInterface<CameraCase> { };

TEST_P(CameraTest, TheCameraSettersMoveTheView)
{
    GetParam().move(controller);
    auto tile = makeTile(blue, GetParam().x, GetParam().y, GetParam().z);
    controller.addObject(tile);
    // The expected picture is the same in all cases, because the tile is moved along with the
    // camera.
    EXPECT_TRUE(coversExactly(frame(), faceOfTileAt(-0.25, -0.75, -4), blue));
}

INSTANTIATE_TEST_SUITE_P(
    Setters, CameraTest,
    testing::Values(CameraCase { "Unmoved", [](PelmoController&) {}, -0.25f, -0.75f, -4 },
                    CameraCase { "X", [](PelmoController& c) { c.setCameraX(3); }, 2.75f, -0.75f, -4 },
                    CameraCase { "Y", [](PelmoController& c) { c.setCameraY(-2); }, -0.25f, -2.75f, -4 },
                    CameraCase { "Z", [](PelmoController& c) { c.setCameraZ(10); }, -0.25f, -0.75f, 6 },
                    CameraCase { "AllThree",
                                 [](PelmoController& c) {
                                     c.setCameraX(-1);
                                     c.setCameraY(1);
                                     c.setCameraZ(-1);
                                 },
                                 -1.25f, 0.25f, -5 },
                    // The z rotation is not part of the view.
                    CameraCase { "RotationZ", [](PelmoController& c) { c.setCameraRotationZ(40); }, -0.25f, -0.75f,
                                 -4 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PelmoControllerTest, RotationXTurnsTheViewTowardsMinusX)
{
    // Despite its name, the X angle swings the view sideways about the vertical axis: 90 degrees
    // turns it from -Z to -X.
    controller.setCameraRotationX(90);
    // A cube straddling the -X axis, its face nearest to the camera at x = -3, seen from its side.
    controller.addObject(makeCube(green, -4, -0.5f, -0.5f));
    // The cube reaches from x -4 to -3, so its near face is a square of side 1, centred in the
    // view at distance 3.
    EXPECT_TRUE(coversExactly(frame(), projectFacingSquare(-0.5, 0.5, -0.5, 0.5, 3), green));
}

TEST_F(PelmoControllerTest, RotationYTiltsTheViewDownwards)
{
    controller.setCameraRotationY(30);
    // Centred on the line 30 degrees below the horizontal, 6 units away.
    float y = -6 * std::sin(30 * 3.14159265f / 180);
    float z = -6 * std::cos(30 * 3.14159265f / 180);
    controller.addObject(makeCube(red, -0.5f, y - 0.5f, z - 0.5f));
    auto image = frame();
    // Pixel (512, 288) is the middle of the 1024 by 576 picture, where the line of sight meets the
    // cube.
    EXPECT_TRUE(near(colorAt(image, 512, 288), red, 1));
    controller.setCameraRotationY(0);
    // Looking level again, the middle of the picture is empty, since the cube lies between y -3.5
    // and -2.5. This shows that the tilt, and not the cube's size, brought it to the centre.
    EXPECT_TRUE(near(colorAt(frame(), 512, 288), black, 1));
}

TEST_F(PelmoControllerTest, StopKeepsTheRendererDrawing)
{
    controller.addObject(makeCube(red, -0.5f, -0.5f, -4));
    // Objects added before stop stay in the scene, and rendering and screenshots must go on
    // working after it.
    controller.stop();
    EXPECT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), red));
}

} // namespace
