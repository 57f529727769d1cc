#include "EditorHarness.h"

#include <Voxmere/EditorController.h>
#include <Voxmere/EditorSettings.h>
#include <Voxmere/StatusLine.h>
#include <Voxmere/ViewAids.h>
#include <Voxmere/renderSettingsForRun.h>
#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ErrorMessage.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <SDL2/SDL.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using VoxmereTesting::InputFrame;
using VoxmereTesting::messageOf;

// Holds the channels as int, so a failed comparison prints numbers where Uint8 would print
// characters.
struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when an expectation on an Rgb fails. It has
// to stay in the same namespace as Rgb, or failures show raw bytes.
void PrintTo(const Rgb& color, std::ostream* stream)
{
    *stream << "(" << color.red << ", " << color.green << ", " << color.blue << ")";
}

// Samples the first pixel alone, which stands for the whole cube as long as its texture is one
// flat colour. Alpha is dropped, so a transparent cursor still reports its colour here.
Rgb textureColor(const std::shared_ptr<VostrelCore::Object>& cube)
{
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(cube)->material->surface;
    // The pixel is read as a Uint32, so the surface must use four bytes per pixel; SDL_GetRGB then
    // unpacks it by the surface's own format.
    Uint8 red, green, blue;
    SDL_GetRGB(*static_cast<Uint32*>(surface->pixels), surface->format, &red, &green, &blue);
    return { red, green, blue };
}

// Counts overlapping matches too, because the search resumes one character after the last hit:
// "aa" is found twice in "aaa".
int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        count++;
    }
    return count;
}

class EditorControllerTest : public testing::Test {
protected:
    // Returns what was printed since the last take. Tests also call it for its side effect, to
    // drop the text of the setup frames before the part they check.
    std::string takeOutput() { return output.take(); }

    // Steps the editor once per input, in order. Several calls continue the same session, so a key
    // held at the end of one call counts as released in the next call's first empty frame.
    void frames(std::vector<InputFrame> inputs)
    {
        for (auto& input : inputs) {
            harness.step(std::move(input));
        }
    }

    // The camera, the cursor and the cubes. The cursor's outlines, the ground grid and the palette strip have
    // tests of their own.
    std::vector<std::string> sceneIdentifiers()
    {
        // Keeps the context's own order, so the expectations check insertion order as well as
        // content. The cursor has class "Cube" and identifier "0,0,0", and therefore appears right
        // after the camera.
        std::vector<std::string> identifiers;
        for (int index = 0; index < harness.context->size(); index++) {
            auto object = harness.context->objectAtIndex(index);
            const std::string& objectClass = *object->getClassIdentifier();
            if (objectClass == "camera" || objectClass == "Cube") {
                identifiers.push_back(*object->getInstanceIdentifier());
            }
        }
        return identifiers;
    }

    // The camera and the cursor, then the cell of every cube drawn, lowest first.
    std::vector<std::string> drawnScene()
    {
        auto drawn = sceneIdentifiers();
        for (const auto& [cell, colour] : harness.renderer->drawnCubes()) {
            drawn.push_back(std::to_string(cell[0]) + "," + std::to_string(cell[1]) + "," + std::to_string(cell[2]));
        }
        return drawn;
    }

    bool isDrawn(int x, int y, int z) { return harness.renderer->drawnCubes().contains({ x, y, z }); }

    // (-1, -1, -1) for a cell without a cube drawn.
    Rgb drawnColor(int x, int y, int z)
    {
        const auto drawn = harness.renderer->drawnCubes();
        const auto found = drawn.find({ x, y, z });
        return found == drawn.end() ? Rgb { -1, -1, -1 } : Rgb { found->second[0], found->second[1], found->second[2] };
    }

    std::vector<std::string> callsStartingWith(const std::string& prefix) { return callsStartingWith(harness, prefix); }
    static std::vector<std::string> callsStartingWith(const VoxmereTesting::EditorHarness& drawn,
                                                      const std::string& prefix)
    {
        std::vector<std::string> calls;
        std::copy_if(drawn.renderer->calls.begin(), drawn.renderer->calls.end(), std::back_inserter(calls),
                     [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
        return calls;
    }

    Rgb cursorTexture() { return textureColor(harness.editor->cursorCube); }

    // Adds up the faces recorded for the chunks of a given harness. It is static and takes the
    // harness as an argument because the chunk tests draw with harnesses of their own.
    static int shownFaces(const VoxmereTesting::EditorHarness& drawn)
    {
        int faces = 0;
        for (const auto& [chunk, shown] : drawn.renderer->boxFaces) {
            faces += static_cast<int>(shown.size());
        }
        return faces;
    }

    // Declared before the harness so that it is built first and destroyed last; the capture is in
    // place for the whole life of the editor.
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::EditorHarness harness;
};

TEST_F(EditorControllerTest, FirstFrameAddsTheCameraThenTheWhiteCursorInFrontOfIt)
{
    frames({ {} });

    // An interactive run also gets the ground grid, the cursor's frame, the palette strip and the status line.
    EXPECT_THAT(callsStartingWith("added"),
                ElementsAre("added camera", "added 0,0,0", "added ground grid", "added cursor edges",
                            "added palette strip", "added status line"));
    EXPECT_EQ(*harness.editor->camera->getClassIdentifier(), "camera");
    EXPECT_EQ(*harness.editor->cursorCube->getClassIdentifier(), "Cube");
    EXPECT_EQ(cursorTexture(), (Rgb { 255, 255, 255 }));
    auto cursor = DrovikUtils::getObjectPosition(harness.editor->cursorCube);
    EXPECT_EQ(std::vector<float>({ cursor->x, cursor->y, cursor->z }), std::vector<float>({ 0, 0, -6 }));
    EXPECT_TRUE(harness.editor->initialized);
    EXPECT_EQ(harness.editor->cursorColors().size(), 8u);
    EXPECT_EQ(harness.input->polls, 1);
}

TEST_F(EditorControllerTest, AStepAnnouncesTheCursorRendersThenLetsTheCameraRun)
{
    frames({ {}, {} });

    harness.renderer->calls.erase(harness.renderer->calls.begin(),
                                  std::find(harness.renderer->calls.begin(), harness.renderer->calls.end(), "render")
                                      + 1);
    EXPECT_THAT(harness.renderer->calls,
                ElementsAre("update camera", "update camera", "update 0,0,0", "update cursor edges",
                            "update status line", "render", "update camera", "update camera"));
}

TEST_F(EditorControllerTest, ASceneTextIsLoadedAfterTheCursor)
{
    harness.settings.serializedScene = std::make_shared<std::string>(R"({"cubes": [[1,2,3,255,0,0],[4,5,6,0,0,255]]})");

    frames({ {} });

    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0", "1,2,3", "4,5,6"));
    EXPECT_EQ(drawnColor(1, 2, 3), (Rgb { 255, 0, 0 }));
    EXPECT_EQ(drawnColor(4, 5, 6), (Rgb { 0, 0, 255 }));
}

// The cube standing on the floor darkens the corners of the floor's tops beside it; O makes every chunk again with
// plain corners, and again with shaded ones.
TEST_F(EditorControllerTest, QTurnsTheShadingOfCornersOffAndOn)
{
    harness.settings.serializedScene = std::make_shared<std::string>(
        R"({"cubes": [[20,0,0,255,0,0],[21,0,0,255,0,0],[21,1,0,0,0,255],[40,0,0,0,0,255]]})");
    const auto shadedCorners = [&] {
        int shaded = 0;
        for (const auto& [group, faces] : harness.renderer->boxFaces) {
            for (const auto& face : faces) {
                shaded += std::count_if(face.cornerOcclusion.begin(), face.cornerOcclusion.end(),
                                        [](std::uint8_t level) { return level > 0; });
            }
        }
        return shaded;
    };
    const InputFrame toggle { .shortcuts = { "q" }, .keyDown = true };
    frames({ {} });
    // Two corners of the top of (20, 0, 0) beside the standing cube, two of the standing cube's -x side above it.
    EXPECT_EQ(shadedCorners(), 4);
    frames({ toggle, {} });
    EXPECT_EQ(shadedCorners(), 0);
    frames({ toggle, {} });
    EXPECT_EQ(shadedCorners(), 4);
}

// Drawn in chunks, cubes make no objects: each frame shows anew the chunks whose cubes or neighbours (diagonal ones
// too) changed, once, with the faces no cube covers, and prints what drawing them as objects prints.
TEST_F(EditorControllerTest, CubesDrawnInChunksFollowLoadingAndEveryStep)
{
    harness.settings.serializedScene
        = std::make_shared<std::string>(R"({"cubes": [[7,0,0,255,0,0],[15,0,0,0,0,255],[16,0,0,0,255,0]]})");
    frames({ {} });
    EXPECT_THAT(sceneIdentifiers(), ElementsAre("camera", "0,0,0"));
    EXPECT_THAT(callsStartingWith("faces"),
                ElementsAre("faces 0,-1,-1: 0", "faces 0,-1,0: 0", "faces 0,0,-1: 0", "faces 0,0,0: 11",
                            "faces 1,-1,-1: 0", "faces 1,-1,0: 0", "faces 1,0,-1: 0", "faces 1,0,0: 5"));
    EXPECT_EQ(std::count(harness.renderer->boxFaces["1,0,0"].begin(), harness.renderer->boxFaces["1,0,0"].end(),
                         VostrelEngine::CommonTraits::BoxFace {
                             { 16, 0, 0 }, VostrelEngine::CommonTraits::BoxFace::up, { 0, 255, 0 } }),
              1);
    EXPECT_NE(takeOutput().find("objectsContext->addObject(cube);"), std::string::npos);

    // The cursor stands at (6, 0, 0), beside the red cube: a placement there covers the red cube's -x side, and the
    // chunks beside the new cube are shown anew, empty.
    harness.renderer->calls.clear();
    frames({ { .use = true }, {} });
    EXPECT_THAT(callsStartingWith("faces"),
                ElementsAre("faces 0,-1,-1: 0", "faces 0,-1,0: 0", "faces 0,0,-1: 0", "faces 0,0,0: 15"));
    EXPECT_THAT(sceneIdentifiers(), ElementsAre("camera", "0,0,0"));
    const std::string placed = takeOutput();
    EXPECT_NE(placed.find("objectsContext->addObject(cube);"), std::string::npos) << placed;
    EXPECT_NE(placed.find("serializedString:"), std::string::npos) << placed;

    harness.renderer->calls.clear();
    frames({ { .use = true }, {} });
    EXPECT_THAT(callsStartingWith("faces"),
                ElementsAre("faces 0,-1,-1: 0", "faces 0,-1,0: 0", "faces 0,0,-1: 0", "faces 0,0,0: 11"));
    EXPECT_NE(takeOutput().find("objectsContext->removeObject(cube);"), std::string::npos);
    // A frame without a change shows no chunk anew.
    frames({ {} });
    EXPECT_THAT(callsStartingWith("faces"), testing::SizeIs(4));
}

// Opening and reopening write a change's lines for every cube, as the cube after cube drawing of objects does.
TEST_F(EditorControllerTest, AnOpenedSceneDrawnInChunksWritesTheLinesOfEachCube)
{
    const std::string placing
        = "removeOrAddCubeAtFront()\nEditorController::removeOrAddCubeAtFront()\nobjectsContext->addObject(cube);\n";
    const std::string removing = "removeOrAddCubeAtFront()\nEditorController::removeOrAddCubeAtFront()\n"
                                 "objectsContext->removeObject(cube);\n";
    // A scene of thousands writes its lines in more than one piece.
    for (const int cubes : { 1, 3, 3000 }) {
        VoxmereTesting::EditorHarness chunked;
        VoxmereScene::Scene scene;
        for (int cube = 0; cube < cubes; cube++) {
            scene.place({ { cube % 40, cube / 40, 3 }, { 1, 2, 3 } });
        }
        chunked.settings.openedScene = scene;
        takeOutput();
        chunked.step({});
        std::string expected;
        for (int cube = 0; cube < cubes; cube++) {
            expected += placing;
        }
        const std::string opened = takeOutput();
        EXPECT_NE(opened.find(expected), std::string::npos) << cubes << " cubes: " << opened.substr(0, 400);
        EXPECT_EQ(occurrences(opened, "objectsContext->addObject(cube);"), cubes) << cubes << " cubes";
        // A layer of 40 cubes a row shows its top and bottom and the sides around it.
        const int rows = (cubes + 39) / 40;
        EXPECT_EQ(shownFaces(chunked), 2 * cubes + 2 * (std::min(cubes, 40) + rows)) << cubes << " cubes";

        Voxmere::EditorSettings other;
        other.openedScene = VoxmereScene::Scene();
        other.openedScene->place({ { 40, 0, 0 }, { 4, 5, 6 } });
        chunked.editor->reopenScene(std::move(other));
        std::string reopened;
        for (int cube = 0; cube < cubes; cube++) {
            reopened += removing;
        }
        EXPECT_EQ(takeOutput(), reopened + placing) << cubes << " cubes";
        chunked.step({});
        EXPECT_EQ(shownFaces(chunked), 6) << cubes << " cubes";
    }
}

// So many chunks at once are made on several threads, a few hundred at a time: each shows its own cubes' faces.
TEST_F(EditorControllerTest, ManyChunksOpenedAtOnceEachShowTheirOwnFaces)
{
    constexpr int cubes = 600;
    VoxmereTesting::EditorHarness chunked;
    chunked.settings.openedScene = VoxmereScene::Scene();
    for (int cube = 0; cube < cubes; cube++) {
        chunked.settings.openedScene->place(
            { { 16 * cube, 0, 0 },
              { static_cast<std::uint8_t>(cube % 256), static_cast<std::uint8_t>(cube / 256), 7 } });
    }
    chunked.step({});
    takeOutput();

    EXPECT_EQ(shownFaces(chunked), 6 * cubes);
    for (int cube = 0; cube < cubes; cube++) {
        const auto& faces = chunked.renderer->boxFaces[std::to_string(cube) + ",0,0"];
        ASSERT_EQ(faces.size(), 6u) << "chunk " << cube;
        for (int side = 0; side < 6; side++) {
            const VostrelEngine::CommonTraits::BoxFace face {
                { 16 * cube, 0, 0 },
                static_cast<VostrelEngine::CommonTraits::BoxFace::Side>(side),
                { static_cast<std::uint8_t>(cube % 256), static_cast<std::uint8_t>(cube / 256), 7 }
            };
            EXPECT_EQ(std::count(faces.begin(), faces.end(), face), 1) << "chunk " << cube << ", side " << side;
        }
    }
}

// Each model's cubes have chunk meshes of their own, shown by chunk and model, however near the other model's are.
TEST_F(EditorControllerTest, ChunkMeshesAreKeyedByModelAndChunk)
{
    VoxmereTesting::EditorHarness models;
    models.settings.openedScene = VoxmereScene::Scene();
    auto& scene = *models.settings.openedScene;
    const auto second = scene.addModel({ 0, "Second", true, {} });
    scene.place({ { 1, 0, 0 }, { 255, 0, 0 } });
    scene.take({ { 3, 0, 0 }, std::nullopt, VoxmereScene::Color { 0, 0, 255 }, second });
    models.step({});
    takeOutput();

    EXPECT_EQ(models.renderer->boxFaces["0,0,0"].size(), 6u);
    EXPECT_EQ(models.renderer->boxFaces["0,0,0 of 1"].size(), 6u);
    EXPECT_EQ(models.renderer->boxFaces["0,0,0 of 1"].front().colour, (std::array<std::uint8_t, 3> { 0, 0, 255 }));

    // A step in the second model shows its chunks anew (the cell's and the empty ones beside its edges and its
    // corner), and none of the first model's.
    models.renderer->calls.clear();
    models.editor->sceneEditor->apply({ { { 4, 0, 0 }, std::nullopt, VoxmereScene::Color { 0, 0, 255 }, second } });
    models.step({});
    EXPECT_THAT(callsStartingWith(models, "faces"), ElementsAre("faces 0,-1,-1 of 1: 0", "faces 0,-1,0 of 1: 0",
                                                                "faces 0,0,-1 of 1: 0", "faces 0,0,0 of 1: 10"));
}

// A hidden model's chunks are shown empty until it is shown again; undoing the addition of the current model makes
// the one before it current, and each model step is printed as it is undone.
TEST_F(EditorControllerTest, AHiddenModelIsDrawnEmptyAndUndoingTheCurrentModelsAdditionChoosesTheOneBefore)
{
    VoxmereTesting::EditorHarness models;
    models.settings.openedScene = VoxmereScene::Scene();
    models.settings.openedScene->place({ { 1, 0, 0 }, { 255, 0, 0 } });
    models.step({});
    models.step({ .shortcuts = { "n" } });
    ASSERT_EQ(models.editor->sceneEditor->scene().models().size(), 2u);
    EXPECT_EQ(models.editor->tools.model, 1);
    ASSERT_NE(models.editor->viewAids, nullptr);
    const auto& status = models.editor->viewAids->statusLine->shownText;
    EXPECT_THAT(status, testing::StartsWith("Cell 6,0,0  \u00b7  model 2/2 model 2  \u00b7  1 cube  \u00b7  "));
    models.step({ .shortcuts = { "[" } });
    EXPECT_EQ(models.editor->tools.model, VoxmereScene::Model::first);
    models.renderer->calls.clear();
    models.step({ .shortcuts = { "i" } });
    EXPECT_THAT(callsStartingWith(models, "faces"), ElementsAre("faces 0,0,0: 0"));
    EXPECT_THAT(status, testing::StartsWith("Cell 6,0,0  \u00b7  model 1/2 (hidden)  \u00b7  1 cube"));
    models.step({});
    EXPECT_THAT(callsStartingWith(models, "faces"), ElementsAre("faces 0,0,0: 0")) << "no cost in a frame after";
    models.step({ .shortcuts = { "i" } });
    EXPECT_EQ(models.renderer->boxFaces["0,0,0"].size(), 6u);
    takeOutput();

    models.step({ .shortcuts = { "]" } });
    models.step({ .shortcuts = { "Ctrl+z" } });
    models.step({ .shortcuts = { "Ctrl+z" } });
    models.step({ .shortcuts = { "Ctrl+z" } });
    EXPECT_EQ(models.editor->sceneEditor->scene().models().size(), 1u);
    EXPECT_EQ(models.editor->tools.model, VoxmereScene::Model::first);
    EXPECT_THAT(status, testing::StartsWith("Cell 6,0,0  \u00b7  1 cube  \u00b7  ")) << "one model is not named";
    const std::string output = takeOutput();
    for (const char* line : { "Current: model 2/2 model 2\n", "Undo hides model 1\n", "Undo shows model 1\n",
                              "Undo removes model 2 model 2\n" }) {
        EXPECT_NE(output.find(line), std::string::npos) << line;
    }
}

// A scene of 500 models is drawn once as opened; a frame after it makes nothing for any model.
TEST_F(EditorControllerTest, FiveHundredModelsAreDrawnOnceAndAFrameAfterCostsNothingPerModel)
{
    VoxmereTesting::EditorHarness models;
    models.settings.openedScene = VoxmereScene::Scene();
    auto& scene = *models.settings.openedScene;
    scene.place({ { 0, 0, 0 }, { 255, 0, 0 } });
    for (int model = 1; model < 500; model++) {
        const auto id = scene.addModel({});
        scene.take({ { 0, 4 * model, 0 }, std::nullopt, VoxmereScene::Color { 0, 0, 255 }, id });
    }
    models.step({});
    const auto drawn = callsStartingWith(models, "faces");
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(), [](const std::string& call) { return call.ends_with(": 6"); }),
              500);
    models.renderer->calls.clear();
    models.step({});
    models.step({});
    EXPECT_THAT(callsStartingWith(models, "faces"), testing::IsEmpty());
}

TEST_F(EditorControllerTest, PressAndReleaseOfTheUseKeyPlacesOneCubeAndASecondRemovesIt)
{
    // After the first frame the camera looks along +x, so the cursor stands at (6, 0, 0).
    frames({ {}, { .use = true }, {} });

    ASSERT_TRUE(isDrawn(6, 0, 0));
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0", "6,0,0"));
    EXPECT_EQ(drawnColor(6, 0, 0), (Rgb { 255, 255, 255 }));

    frames({ { .use = true }, {} });

    EXPECT_FALSE(isDrawn(6, 0, 0));
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0"));
    EXPECT_THAT(callsStartingWith("faces 0,0,0"), ElementsAre("faces 0,0,0: 6", "faces 0,0,0: 0"));
    EXPECT_EQ(harness.context->objectAtIndex(1), harness.editor->cursorCube);
}

TEST_F(EditorControllerTest, TheFrameOfAPlacementShowsThatTheNextClickRemoves)
{
    frames({ {}, { .use = true }, {} });

    // The cage joins the scene before the third frame, the placement's, is drawn.
    const auto& calls = harness.renderer->calls;
    const auto cage = std::find(calls.begin(), calls.end(), "added cursor cage");
    ASSERT_NE(cage, calls.end());
    // Two renders before the cage and three in total put the cage inside the third frame, ahead of
    // its drawing. Added after drawing, it would have three renders before it.
    EXPECT_EQ(std::count(calls.begin(), cage, "render"), 2);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "render"), 3);
    auto material = DrovikUtils::getObjectSurfaceMaterial(harness.editor->cursorCube)->material;
    Uint8 red, green, blue, alpha;
    SDL_GetRGBA(*static_cast<Uint32*>(material->surface->pixels), material->surface->format, &red, &green, &blue,
                &alpha);
    // With a cube in the cursor's cell, the cursor itself turns transparent; once the cell is
    // empty again, it goes back to opaque.
    EXPECT_EQ(alpha, SDL_ALPHA_TRANSPARENT);
    EXPECT_EQ(occurrences(takeOutput(), "serializedString:{\"cubes\": [[6,0,0,255,255,255]]}\n"), 1);

    frames({ { .use = true }, {} });
    SDL_GetRGBA(*static_cast<Uint32*>(material->surface->pixels), material->surface->format, &red, &green, &blue,
                &alpha);
    EXPECT_EQ(alpha, SDL_ALPHA_OPAQUE);
    EXPECT_EQ(occurrences(takeOutput(), "serializedString:{\"cubes\": []}\n"), 1);
}

TEST_F(EditorControllerTest, HoldingTheButtonPlacesNothingUntilItIsReleased)
{
    frames({ {} });
    takeOutput();

    frames({ { .click = true }, { .click = true }, { .use = true, .click = true }, { .use = true } });
    const std::string held = takeOutput();
    EXPECT_EQ(occurrences(held, "Use key pressed\n"), 4);
    EXPECT_EQ(occurrences(held, "removeOrAddCubeAtFront()"), 0);
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0"));

    frames({ {}, {} });
    const std::string released = takeOutput();
    EXPECT_EQ(occurrences(released, "objectsContext->addObject(cube);\n"), 1);
    EXPECT_EQ(occurrences(released, "serializedString:"), 1);
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0", "6,0,0"));
    EXPECT_FALSE(harness.editor->placementPending);
}

TEST_F(EditorControllerTest, ThePlacedCubeKeepsTheColourItWasPlacedWith)
{
    // The wheel of one poll acts in the next frame.
    frames({ {}, { .use = true, .wheelY = 1 }, { .wheelY = 1 }, {} });

    EXPECT_EQ(drawnColor(6, 0, 0), (Rgb { 255, 255, 0 }));
    EXPECT_EQ(cursorTexture(), (Rgb { 0, 255, 255 }));
}

TEST_F(EditorControllerTest, WheelCyclesThePaletteBothWays)
{
    const std::vector<Rgb> forward = { { 255, 255, 0 }, { 0, 255, 255 }, { 0, 255, 0 }, { 255, 0, 255 },
                                       { 255, 0, 0 },   { 0, 0, 255 },   { 0, 0, 0 },   { 255, 255, 255 } };
    // The wheel of one poll acts in the next frame.
    frames({ { .wheelY = 1 } });
    for (size_t step = 0; step < forward.size(); step++) {
        const Rgb& expected = forward[step];
        auto material = DrovikUtils::getObjectSurfaceMaterial(harness.editor->cursorCube)->material;
        material->needsTextureUpdate = false;
        frames({ { .wheelY = step + 1 < forward.size() ? 1.0f : 0.0f } });
        EXPECT_EQ(cursorTexture(), expected);
        EXPECT_EQ((Rgb { harness.editor->cursorColor().red, harness.editor->cursorColor().green,
                         harness.editor->cursorColor().blue }),
                  expected);
        EXPECT_TRUE(material->needsTextureUpdate);
    }
    EXPECT_EQ(harness.editor->cursorColorIndex(), 0);

    frames({ { .wheelY = -1 }, { .wheelY = -0.5f } });
    // One step backward from white.
    EXPECT_EQ(cursorTexture(), (Rgb { 0, 0, 0 }));
    frames({ {} });
    EXPECT_EQ(cursorTexture(), (Rgb { 0, 0, 255 }));
    EXPECT_EQ(harness.editor->cursorColorIndex(), 6);
    const std::string output = takeOutput();
    EXPECT_EQ(occurrences(output, "Change color forward\n"), 8);
    EXPECT_EQ(occurrences(output, "Change color backward\n"), 2);
}

TEST_F(EditorControllerTest, ATouchOnTheButtonActsOncePerTouch)
{
    const std::pair<int, int> onButton { 480, 309 };
    frames({ {}, { .touches = { onButton } } });
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0", "6,0,0"));
    EXPECT_EQ(drawnColor(6, 0, 0), (Rgb { 255, 255, 255 }));
    EXPECT_EQ(cursorTexture(), (Rgb { 255, 255, 0 }));

    frames({ { .touches = { onButton } }, { .touches = { { 645, 160 } } } });
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0", "6,0,0"));
    EXPECT_EQ(harness.editor->cursorColorIndex(), 1);

    frames({ {}, { .touches = { { 645, 160 } } } });
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0"));
    EXPECT_EQ(harness.editor->cursorColorIndex(), 2);
    EXPECT_EQ(occurrences(takeOutput(), "serializedString:"), 0);
}

TEST_F(EditorControllerTest, TouchesOffTheButtonNeitherPlaceNorChangeTheColour)
{
    const std::vector<std::pair<int, int>> offButton = { { 479, 200 }, { 646, 200 }, { 500, 159 }, { 500, 310 } };
    frames({ {} });
    for (const auto& touch : offButton) {
        frames({ { .touches = { touch } }, {} });
    }

    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0"));
    EXPECT_EQ(harness.editor->cursorColorIndex(), 0);
}

TEST_F(EditorControllerTest, AReleaseDuringATouchStillPlaces)
{
    frames({ {}, { .use = true }, { .touches = { { 100, 100 } } } });

    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0", "6,0,0"));
    EXPECT_FALSE(harness.editor->placementPending);
}

TEST_F(EditorControllerTest, ToggleWritesItsTraceAndIgnoresTheSecondColour)
{
    frames({ {} });
    takeOutput();

    harness.editor->removeOrAddCubeAt(2, -3, 4, 255, 0, 0);
    frames({ {} });
    EXPECT_EQ(drawnColor(2, -3, 4), (Rgb { 255, 0, 0 }));
    harness.editor->removeOrAddCubeAt(2, -3, 4, 0, 255, 0);
    frames({ {} });

    EXPECT_FALSE(isDrawn(2, -3, 4));
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0"));
    EXPECT_EQ(takeOutput(), "removeOrAddCubeAtFront()\nEditorController::removeOrAddCubeAtFront()\n"
                            "objectsContext->addObject(cube);\n"
                            "removeOrAddCubeAtFront()\nEditorController::removeOrAddCubeAtFront()\n"
                            "objectsContext->removeObject(cube);\n");
}

TEST_F(EditorControllerTest, AStepOfSeveralChangesIsDrawnPrintedOnceAndUndoneWhole)
{
    harness.settings.serializedScene = std::make_shared<std::string>(R"({"cubes": [[1,2,3,255,0,0],[4,5,6,0,0,255]]})");
    frames({ {} });
    takeOutput();
    const VoxmereScene::Color green { 0, 255, 0 };

    EXPECT_TRUE(harness.editor->sceneEditor->apply({ { { 7, 0, 0 }, std::nullopt, green },
                                                     { { 1, 2, 3 }, std::nullopt, green },
                                                     { { 4, 5, 6 }, std::nullopt, std::nullopt } }));
    const std::string applied = takeOutput();
    EXPECT_EQ(occurrences(applied, "serializedString:"), 1);
    EXPECT_EQ(occurrences(applied, "serializedString:{\"cubes\": [[1,2,3,0,255,0],[7,0,0,0,255,0]]}\n"), 1)
        << "the repainted cube keeps its place";
    frames({ {} });
    EXPECT_EQ(drawnColor(1, 2, 3), (Rgb { 0, 255, 0 }));
    EXPECT_EQ(drawnColor(7, 0, 0), (Rgb { 0, 255, 0 }));
    EXPECT_FALSE(isDrawn(4, 5, 6));

    frames({ { .shortcuts = { "Ctrl+z" } } });
    const std::string undone = takeOutput();
    EXPECT_EQ(occurrences(undone, "Undo 3 changes\n"), 1);
    EXPECT_EQ(occurrences(undone, "serializedString:{\"cubes\": [[1,2,3,255,0,0],[4,5,6,0,0,255]]}\n"), 1);
    EXPECT_EQ(drawnColor(1, 2, 3), (Rgb { 255, 0, 0 }));
    EXPECT_FALSE(isDrawn(7, 0, 0));
    EXPECT_EQ(harness.renderer->drawnCubes().size(), 2u);
    EXPECT_EQ(callsStartingWith("faces 0,0,0").back(), "faces 0,0,0: 12");
}

TEST_F(EditorControllerTest, ACubeAtTheOriginSharesTheCursorsNameButNotItsPlace)
{
    frames({ {} });

    harness.editor->removeOrAddCubeAt(0, 0, 0, 1, 2, 3);
    harness.editor->removeOrAddCubeAt(0, 0, 0, 1, 2, 3);

    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0"));
    EXPECT_EQ(harness.context->objectAtIndex(1), harness.editor->cursorCube);
}

// Stands in for the self-check: it records when the editor calls it and turns the wheel. It refers
// to the harness without owning it, so the harness must outlive every step.
class CountingRunner : public Voxmere::TestRunner {
public:
    explicit CountingRunner(VoxmereTesting::EditorHarness& harness)
        : harness(harness)
    {
    }
    // Writes to the input controller directly. The harness scripts the frame's input before the
    // editor steps, so this value replaces the scripted wheel and is read in the same frame.
    void step() override
    {
        steps++;
        // The self-check's first move: one wheel notch before the frame reads the wheel.
        harness.input->wheelY = 1;
        sceneSizeWhenStepped = harness.context->size();
    }

    VoxmereTesting::EditorHarness& harness;
    int steps = 0;
    int sceneSizeWhenStepped = 0;
};

TEST_F(EditorControllerTest, TheTestRunnerStepsFirstInEveryFrame)
{
    auto runner = std::make_shared<CountingRunner>(harness);
    harness.settings.testRunner = runner;
    harness.settings.renderSettings = Voxmere::renderSettingsForRun(true, nullptr, nullptr);

    frames({ {} });
    EXPECT_EQ(runner->steps, 1);
    EXPECT_EQ(runner->sceneSizeWhenStepped, 2);
    EXPECT_EQ(cursorTexture(), (Rgb { 255, 255, 0 }));

    frames({ {} });
    EXPECT_EQ(runner->steps, 2);
    // Its cursor cell is free and yellow: the cursor is drawn as it always was, and nothing else is.
    EXPECT_THAT(callsStartingWith("added"), ElementsAre("added camera", "added 0,0,0"));
}

// The self-check's frames stay as they were and are read back, and the benchmark times the frames without the
// aids and their shading of sides; corners are shaded in every interactive run unless turned off.
TEST(RenderSettingsForRun, FacesAreShadedOnlyWithoutATestRunnerAndWithTheViewAids)
{
    const struct {
        const char* name;
        bool selfCheck;
        const char* viewAids;
        const char* cornerShading;
        bool aids;
        bool corners;
    } cases[] = {
        { "interactive", false, nullptr, nullptr, true, true },
        { "view aids on", false, "on", nullptr, true, true },
        { "self-check", true, nullptr, nullptr, false, false },
        { "self-check, view aids on", true, "on", "on", false, false },
        { "view aids off", false, "off", nullptr, false, true },
        { "corners off", false, nullptr, "off", true, false },
        { "corners on", false, nullptr, "on", true, true },
    };
    for (const auto& testCase : cases) {
        const auto settings
            = Voxmere::renderSettingsForRun(testCase.selfCheck, testCase.viewAids, testCase.cornerShading);
        EXPECT_EQ(settings.shadesCorners, testCase.corners) << testCase.name;
        EXPECT_EQ(settings.shadesFaces, testCase.aids) << testCase.name;
        EXPECT_EQ(settings.showsViewAids, testCase.aids) << testCase.name;
        EXPECT_EQ(settings.keepsFrames, testCase.selfCheck) << testCase.name;
    }
}

TEST_F(EditorControllerTest, WithoutTheViewAidsOnlyTheCameraAndTheCursorAreMade)
{
    harness.settings.renderSettings = Voxmere::renderSettingsForRun(false, "off", nullptr);
    frames({ {}, { .shortcuts = { "g", "F1" }, .keyDown = true } });
    EXPECT_THAT(callsStartingWith("added"), ElementsAre("added camera", "added 0,0,0"));
}

TEST_F(EditorControllerTest, MissingServicesAreReported)
{
    // One way to break a fresh harness and the message the next step must give.
    struct Case {
        std::string name;
        std::function<void(VoxmereTesting::EditorHarness&)> breakIt;
        std::string message;
    };
    // The missing input controller appears twice because the message depends on the time: the
    // first step fails while wrapping the pointer, a later one at its own null check.
    const std::vector<Case> cases = {
        { "no objects context", [](auto& harness) { harness.editor->objectsContext = nullptr; },
          "Excepted not null, but got null shared_ptr at SharedNotNullPointer constructor" },
        { "no input controller", [](auto& harness) { harness.ioSystem->inputController = nullptr; },
          "Excepted not null, but got null shared_ptr at SharedNotNullPointer constructor" },
        { "no renderer", [](auto& harness) { harness.editor->renderer = nullptr; }, "renderer == nullptr" },
        { "input controller gone later",
          [](auto& harness) {
              // Uses up the first step, so the step measured below is the second one. It calls the
              // editor directly, which leaves the settings at their defaults.
              harness.editor->step();
              harness.ioSystem->inputController = nullptr;
          },
          "ioSystem->inputController.get() == nullptr" },
    };
    for (const Case& test : cases) {
        VoxmereTesting::EditorHarness broken;
        test.breakIt(broken);
        EXPECT_EQ(messageOf([&] { broken.editor->step(); }), test.message) << test.name;
    }
}

TEST_F(EditorControllerTest, ToggleWithoutObjectsContextIsReported)
{
    // No step is run here: the toggle checks the context by itself and does not rely on the checks
    // of the first step.
    harness.editor->objectsContext = nullptr;

    EXPECT_EQ(messageOf([&] { harness.editor->removeOrAddCubeAt(0, 0, 0, 0, 0, 0); }), "objectsContext is null");
}

TEST_F(EditorControllerTest, SettingsGivenAfterTheFirstStepAreAnErrorAndChangeNothing)
{
    frames({ {} });
    Voxmere::EditorSettings late;
    late.serializedScene = std::make_shared<std::string>(R"({"cubes": [[1,2,3,255,0,0]]})");
    late.testRunner = std::make_shared<CountingRunner>(harness);

    EXPECT_EQ(messageOf([&] { harness.editor->configure(late); }),
              "EditorController settings given after its first step");
    EXPECT_EQ(harness.editor->testRunner, nullptr);
    EXPECT_EQ(harness.editor->serializedScene, nullptr);
    frames({ {} });
    EXPECT_THAT(drawnScene(), ElementsAre("camera", "0,0,0"));
}

TEST(EditorController, NotOwnedBySharedPointerFailsOnTheFirstStep)
{
    // An editor on the stack has no shared_ptr owner, so the shared pointer to itself that it asks
    // for in the first step throws bad_weak_ptr. The objects context is set so that its absence is
    // not what gets reported.
    Voxmere::EditorController editor;
    editor.objectsContext = std::make_shared<DrovikObjectsContext>();

    EXPECT_THROW(editor.step(), std::bad_weak_ptr);
}

} // namespace
