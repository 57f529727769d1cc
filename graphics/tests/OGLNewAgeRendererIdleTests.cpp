/*
 * Checks that a renderer which does not keep its frames skips a render call when the picture would
 * be the same as the one on the window. The fixture builds a scene covering batched objects, one
 * drawn alone and an overlay, and drawsFrame reads the framesShown counter around a render call to
 * tell a drawn frame from a skipped one. Each entry of the changes table alters one thing in a
 * settled scene and must cause one new frame, followed by skipped ones again. The last test covers
 * the settings and the call that make unchanged frames be drawn after all.
 */
#include "RendererTestSupport.h"

#include <Pelmo/PelmoAnimation.h>
#include <Pelmo/PelmoCamera.h>

#include <chrono>
#include <functional>
#include <ostream>

using namespace PelmoTests;
using namespace std::chrono_literals;

namespace {

// What the frames show: two batched cubes, a tile drawn alone and an overlay.
struct Scene {
    // Refers to the fixture's renderer, so that a change can reach the camera, settings and
    // objects through the scene alone.
    Pelmo::OGLNewAgeRenderer& renderer;
    std::shared_ptr<PelmoObject> batched = makeCube(red, -2, -0.5f, -6);
    std::shared_ptr<PelmoObject> second = makeCube(red, 2, -0.5f, -6);
    std::shared_ptr<PelmoObject> alone = makeTile(green, 0.5f, -0.5f, -5);
    std::shared_ptr<PelmoMaterial> label = std::make_shared<PelmoMaterial>(makeSurface(blue));

    // Returns a reference to the mesh's own pointer, so callers can flag the material in use or
    // put another in its place.
    std::shared_ptr<PelmoMaterial>& material(const std::shared_ptr<PelmoObject>& object)
    {
        return object->model->meshes.front()->material;
    }
};

// A window whose frames are not kept for screenshots, as in an interactive run: a frame that would show what
// the window shows already is not drawn.
class IdleFramesTest : public OpenRendererTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, since everything below works on the open renderer.
        OpenRendererTest::SetUp();
        renderer->useSettings({ .keepsFrames = false });
        // A tile of two colours is not batched: it is drawn one by one.
        SDL_Surface* surface = scene.material(scene.alone)->surface;
        // Paints the left half blue and leaves the right half green. It is done before addObject,
        // so the first upload has both colours.
        SDL_Rect half { 0, 0, 32, 64 };
        SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, 0, 0, 255, 255));
        for (const auto& object : { scene.batched, scene.second, scene.alone }) {
            renderer->addObject(object);
        }
        renderer->showOverlay("label", scene.label, 10, 10);
    }

    // Each call renders, so it also uses up a pending change: a second call straight after it
    // reports whether the scene has settled.
    bool drawsFrame()
    {
        const auto before = renderer->framesShown();
        renderer->render();
        return renderer->framesShown() > before;
    }

    // Bound while the fixture is constructed, before SetUp runs, so the base class must already
    // hold the renderer by then.
    Scene scene { *renderer };
};

TEST_F(IdleFramesTest, OnlyTheFirstOfFramesThatShowTheSameIsDrawn)
{
    EXPECT_TRUE(drawsFrame());
    EXPECT_FALSE(drawsFrame());
    EXPECT_FALSE(drawsFrame());
}

struct Change {
    const char* name;
    std::function<void(Scene&)> make;
};

void PrintTo(const Change& testCase, std::ostream* stream) { *stream << testCase.name; }

class IdleFramesChangeTest : public IdleFramesTest, public testing::WithParamInterface<Change> { };

TEST_P(IdleFramesChangeTest, AChangeDrawsOneFrame)
{
    // Draws the starting picture and makes sure that the scene is idle. Otherwise the next frame
    // might be drawn for an older reason than the change under test.
    ASSERT_TRUE(drawsFrame());
    ASSERT_FALSE(drawsFrame());

    GetParam().make(scene);
    EXPECT_TRUE(drawsFrame());
    EXPECT_FALSE(drawsFrame()) << "the change was drawn once";
}

void pushWindowEvent(Pelmo::OGLNewAgeRenderer& renderer, Uint8 kind)
{
    SDL_Event event {};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(renderer.window);
    event.window.event = kind;
    SDL_PushEvent(&event);
    // SDL hands an event to its filter and watchers during the push, and flushing then takes it
    // off the queue. The renderer can therefore learn of it only through such a callback, not by
    // polling.
    SDL_FlushEvent(SDL_WINDOWEVENT);
}

// Each entry starts from a fresh scene, because the fixture is built anew for each test.
const Change changes[] = {
    { "CameraMoved", [](Scene& scene) { scene.renderer.camera->position->x += 0.01f; } },
    { "CameraTurned", [](Scene& scene) { scene.renderer.camera->rotation->y += 0.001f; } },
    { "BatchedCubeMoved", [](Scene& scene) { scene.batched->position->y += 0.01f; } },
    { "BatchedCubeDimmed", [](Scene& scene) { scene.batched->brightness = 0.5f; } },
    { "BatchedCubeRecoloured",
      [](Scene& scene) {
          auto& material = scene.material(scene.batched);
          refill(material->surface, green);
          // Repainting the surface is not enough; the flag is what tells the renderer that the
          // texture is out of date.
          material->needsTextureUpdate = true;
      } },
    { "LoneTileMoved", [](Scene& scene) { scene.alone->position->x += 0.01f; } },
    { "LoneTileDimmed", [](Scene& scene) { scene.alone->brightness = 0.5f; } },
    { "LoneTileRepainted",
      [](Scene& scene) {
          // Still of two colours, so still drawn alone.
          SDL_Surface* surface = scene.material(scene.alone)->surface;
          SDL_Rect corner { 0, 0, 8, 8 };
          SDL_FillRect(surface, &corner, SDL_MapRGBA(surface->format, 255, 0, 0, 255));
          scene.material(scene.alone)->needsTextureUpdate = true;
      } },
    { "LoneTileMadeAnOverlapObject", [](Scene& scene) { scene.alone->overlap = true; } },
    { "LoneTileAnimated",
      [](Scene& scene) {
          // With its end an hour ahead the animation counts as playing. The frames drawn in the
          // loop fall outside the counting in drawsFrame; moving the end into the past then leaves
          // one last frame to draw before the scene is idle.
          auto animation = std::make_shared<PelmoAnimation>();
          animation->endTimePoint = std::make_shared<PelmoAnimation::TimePoint>(
              std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()) + 1h);
          scene.alone->model->currentAnimation = animation;
          // Every frame of a playing animation is drawn; once it ends, the frames are alike again.
          for (int frame = 0; frame < 3; frame++) {
              scene.renderer.render();
          }
          animation->endTimePoint = std::make_shared<PelmoAnimation::TimePoint>(
              std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()) - 1ms);
      } },
    { "CubeAdded", [](Scene& scene) { scene.renderer.addObject(makeCube(blue, 0, 1, -6)); } },
    { "FirstOfABatchRemoved", [](Scene& scene) { scene.renderer.removeObject(scene.batched); } },
    { "LastOfABatchRemoved", [](Scene& scene) { scene.renderer.removeObject(scene.second); } },
    { "BatchEmptied",
      [](Scene& scene) {
          // Removes both cubes before the next render, so the batch has nothing left to draw,
          // unlike the two cases above where one cube stays.
          scene.renderer.removeObject(scene.batched);
          scene.renderer.removeObject(scene.second);
      } },
    { "LoneTileRemoved", [](Scene& scene) { scene.renderer.removeObject(scene.alone); } },
    { "OverlayMoved", [](Scene& scene) { scene.renderer.showOverlay("label", scene.label, 11, 10); } },
    { "OverlayRepainted", [](Scene& scene) { scene.label->needsTextureUpdate = true; } },
    { "OverlayAdded",
      [](Scene& scene) {
          // A new name adds an overlay next to the first one, whereas OverlayMoved reuses the name
          // "label" and so shifts the one already shown.
          scene.renderer.showOverlay("second", std::make_shared<PelmoMaterial>(makeSurface(red)), 100, 10);
      } },
    { "OverlayHidden", [](Scene& scene) { scene.renderer.hideOverlay("label"); } },
    { "FacesShaded", [](Scene& scene) { scene.renderer.useSettings({ .shadesFaces = true, .keepsFrames = false }); } },
    { "BatchingTurnedOff", [](Scene& scene) { scene.renderer.batchStaticObjects = false; } },
    { "WindowExposed", [](Scene& scene) { pushWindowEvent(scene.renderer, SDL_WINDOWEVENT_EXPOSED); } },
    { "WindowShownAgain", [](Scene& scene) { pushWindowEvent(scene.renderer, SDL_WINDOWEVENT_RESTORED); } },
};

INSTANTIATE_TEST_SUITE_P(Changes, IdleFramesChangeTest, testing::ValuesIn(changes),
                         [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(IdleFramesTest, FramesForScreenshotsAreDrawnEvenWhenTheyShowTheSame)
{
    ASSERT_TRUE(drawsFrame());
    // Forces a single frame although nothing has changed; the render after it is skipped again.
    renderer->keepNextFrameAsShown();
    EXPECT_TRUE(drawsFrame());
    EXPECT_FALSE(drawsFrame());

    // The default settings keep frames for screenshots, so from here on unchanged frames are drawn
    // each time, not just once because the settings changed.
    renderer->useSettings({});
    EXPECT_TRUE(drawsFrame());
    EXPECT_TRUE(drawsFrame());
}

} // namespace
