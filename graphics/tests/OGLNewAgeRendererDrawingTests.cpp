/*
 * Draws small scenes through a real renderer and compares the pictures with rectangles worked out
 * from the same coordinates. A test adds cubes or tiles, lets frame() render and take a
 * screenshot, then passes it to coversExactly with one rectangle and colour, or to shows with a
 * list that may be empty when only background is expected. The parameterized suites feed a table
 * of case structs to fixtures built on DrawingTest. Other tests read the renderer's layers and
 * elementsForMesh directly to see what adding and removing leave behind. GL buffers and textures
 * are made by addObject, so meshes and surfaces are prepared before that call.
 */
#include "RendererTestSupport.h"

#include <Pelmo/PelmoAnimation.h>
#include <Pelmo/PelmoNode.h>
#include <Pelmo/PelmoNodeAnimation.h>
#include <Pelmo/PelmoVectorKeyframe.h>
#include <VoxmereTesting/ErrorMessage.h>

#include <GL/glew.h>

#include <functional>

using namespace PelmoTests;
using VoxmereTesting::messageOf;

namespace {

// Adds nothing to its base. It gives these tests a suite name of their own and a common parent for
// the parameterized fixtures below.
class DrawingTest : public OpenRendererTest { };

TEST_F(DrawingTest, AnEmptySceneIsTheClearColour)
{
    auto image = frame();
    EXPECT_TRUE(shows(image, {}));
}

// The position is the cube's lower, left, far corner: the unit cube reaches from x to x + 1, y to
// y + 1 and z to z + 1.
struct PlacementCase {
    const char* name;
    float x;
    float y;
    float z;
    RGB color;
};

// GoogleTest finds this overload through the argument's namespace, so a failing case is reported
// by its name and not as a dump of the struct's bytes. It has to stay in the same namespace as the
// struct.
void PrintTo(const PlacementCase& param, std::ostream* stream) { *stream << param.name; }

class CubePlacementTest : public DrawingTest, public testing::WithParamInterface<PlacementCase> { };

TEST_P(CubePlacementTest, CoversTheProjectionOfItsNearFace)
{
    const PlacementCase& placement = GetParam();
    // The same three coordinates go to the scene and to the expected rectangle, so the two cannot
    // drift apart when a case is edited.
    renderer->addObject(makeCube(placement.color, placement.x, placement.y, placement.z));
    EXPECT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(placement.x, placement.y, placement.z), placement.color));
}

// In each case the ranges x to x + 1 and y to y + 1 contain 0, so the line of sight passes through
// the near face and hides the sides. RightAndDown, for example, spans -0.2 to 0.8 and -0.9 to 0.1,
// with its near face at distance 5. A cube standing off the axis would show a side face as well
// and cover more than the expected rectangle.
INSTANTIATE_TEST_SUITE_P(Cubes, CubePlacementTest,
                         testing::Values(PlacementCase { "Centred", -0.5f, -0.5f, -4, red },
                                         PlacementCase { "RightAndDown", -0.2f, -0.9f, -6, green },
                                         PlacementCase { "LeftAndUpFar", -0.75f, -0.25f, -12, RGB { 10, 120, 230 } },
                                         PlacementCase { "Close", -0.5f, -0.5f, -2.5f, blue }),
                         [](const auto& info) { return std::string(info.param.name); });

struct TileCase {
    const char* name;
    float x;
    float y;
    float z;
};

void PrintTo(const TileCase& param, std::ostream* stream) { *stream << param.name; }

class TilePlacementTest : public DrawingTest, public testing::WithParamInterface<TileCase> { };

TEST_P(TilePlacementTest, CoversTheProjectionOfItsSquare)
{
    const TileCase& placement = GetParam();
    renderer->addObject(makeTile(RGB { 200, 30, 90 }, placement.x, placement.y, placement.z));
    EXPECT_TRUE(coversExactly(frame(), faceOfTileAt(placement.x, placement.y, placement.z), RGB { 200, 30, 90 }));
}

// A tile has no side faces to show, so unlike the cubes it can be placed well away from the line
// of sight and still cover just its projected square.
INSTANTIATE_TEST_SUITE_P(Tiles, TilePlacementTest,
                         testing::Values(TileCase { "UpperLeft", -2.5f, 0.5f, -5 },
                                         TileCase { "LowerRight", 3, -2, -8 }, TileCase { "FarRight", 10, 0, -30 },
                                         TileCase { "NearTheLeftEdge", -4.5f, -0.5f, -3 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, ACubeBehindTheCameraIsNotDrawn)
{
    // The camera looks towards negative z. This cube spans z from 3 to 4 and must not appear
    // mirrored or inverted in the picture.
    renderer->addObject(makeCube(red, -0.5f, -0.5f, 3));
    EXPECT_TRUE(shows(frame(), {}));
}

// The two layer numbers decide the drawing order; centre is the colour expected where the
// projections of both cubes overlap.
struct LayerCase {
    const char* name;
    int nearLayer;
    int farLayer;
    RGB centre;
};

void PrintTo(const LayerCase& param, std::ostream* stream) { *stream << param.name; }

class LayerTest : public DrawingTest, public testing::WithParamInterface<LayerCase> { };

// A big blue cube close by and a small-looking red one far behind it, both centred.
TEST_P(LayerTest, ALaterLayerIsDrawnOverAnEarlierOneWhateverTheDepth)
{
    const LayerCase& layers = GetParam();
    // Both near faces are one unit wide, at distances 3 and 9, so the red one appears a third as
    // wide and high and falls wholly inside the blue one.
    renderer->addObject(makeCube(blue, -0.5f, -0.5f, -4, layers.nearLayer));
    renderer->addObject(makeCube(red, -0.5f, -0.5f, -10, layers.farLayer));
    auto image = frame();

    // The inner rectangle comes after the outer one in the list, so its colour is the one that
    // counts in the middle, while the rest of the outer rectangle must stay blue.
    EXPECT_TRUE(shows(image, { { nearFaceOfCubeAt(-0.5f, -0.5f, -4), blue },
                               { nearFaceOfCubeAt(-0.5f, -0.5f, -10), layers.centre } }));
}

// With equal layers the depth test picks the nearer blue cube. In FarCubeInLaterLayer red must win
// although it is six units farther away, which fails if depth values from layer 1 still count
// while layer 2 is drawn. The last case swaps the layers, so blue is drawn over red.
INSTANTIATE_TEST_SUITE_P(Layers, LayerTest,
                         testing::Values(LayerCase { "SameLayerDepthTested", 1, 1, blue },
                                         LayerCase { "FarCubeInLaterLayer", 1, 2, red },
                                         LayerCase { "NearCubeInLaterLayer", 2, 1, blue }),
                         [](const auto& info) { return std::string(info.param.name); });

// One table serves both overlap tests. The field centre is the result for two cubes at the same
// place; the test with two layers works out its expected colour from the overlap flag instead.
struct OverlapCase {
    const char* name;
    bool overlap;
    RGB centre;
};

void PrintTo(const OverlapCase& param, std::ostream* stream) { *stream << param.name; }

class OverlapTest : public DrawingTest, public testing::WithParamInterface<OverlapCase> { };

// Two cubes in the same place and layer: the one drawn first wins at equal depth.
TEST_P(OverlapTest, AnOverlapObjectIsDrawnAfterTheOtherObjectsOfItsLayer)
{
    // Green is added first on purpose. At equal depth a later fragment does not replace an earlier
    // one, so the colour that remains tells which cube was drawn first.
    auto first = makeCube(green, -0.5f, -0.5f, -4);
    first->overlap = GetParam().overlap;
    renderer->addObject(first);
    renderer->addObject(makeCube(red, -0.5f, -0.5f, -4));
    EXPECT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), GetParam().centre));
}

// A near green cube in layer 1 and a far red one in layer 2: the overlap cube is drawn again over layer 2,
// depth-tested against layer 2 only.
TEST_P(OverlapTest, AnOverlapObjectIsDrawnAgainAfterEveryLaterLayer)
{
    // The near face of the green cube is at distance 3 and that of the red one at distance 9. Once
    // green is drawn again after layer 2 it passes the depth test against red and hides it;
    // without the flag the red of the later layer stays in the middle.
    auto nearCube = makeCube(green, -0.5f, -0.5f, -4, 1);
    nearCube->overlap = GetParam().overlap;
    renderer->addObject(nearCube);
    renderer->addObject(makeCube(red, -0.5f, -0.5f, -10, 2));
    EXPECT_TRUE(shows(frame(), { { nearFaceOfCubeAt(-0.5f, -0.5f, -4), green },
                                 { nearFaceOfCubeAt(-0.5f, -0.5f, -10), GetParam().overlap ? green : red } }));
}

// Ordinary keeps insertion order, so green is drawn first and remains. Overlap moves green behind
// red in the drawing order, so red is there first and green fails at equal depth.
INSTANTIATE_TEST_SUITE_P(Overlap, OverlapTest,
                         testing::Values(OverlapCase { "Ordinary", false, green },
                                         OverlapCase { "Overlap", true, red }),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrightnessCase {
    float brightness;
    RGB drawn;
};

// These cases have no name field and the suite has no name generator, so the tests are numbered
// and this text is what tells them apart in a failure report.
void PrintTo(const BrightnessCase& param, std::ostream* stream) { *stream << "brightness " << param.brightness; }

class BrightnessTest : public DrawingTest, public testing::WithParamInterface<BrightnessCase> { };

TEST_P(BrightnessTest, ScalesRedGreenAndBlue)
{
    // The three channels differ, so a factor applied to only one of them, or channels that were
    // swapped, would show up in the colour.
    auto cube = makeCube(RGB { 200, 100, 40 }, -0.5f, -0.5f, -4);
    cube->brightness = GetParam().brightness;
    renderer->addObject(cube);
    EXPECT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), GetParam().drawn));
}

// The products are whole numbers, so the expected bytes do not depend on rounding: 200, 100 and 40
// times 0.25 give 50, 25 and 10. The factor 1.25 brightens, yet its largest result, 250, still
// fits in a byte and no clamping comes into play.
INSTANTIATE_TEST_SUITE_P(Values, BrightnessTest,
                         testing::Values(BrightnessCase { 1, { 200, 100, 40 } },
                                         BrightnessCase { 0.5f, { 100, 50, 20 } },
                                         BrightnessCase { 0.25f, { 50, 25, 10 } },
                                         BrightnessCase { 1.25f, { 250, 125, 50 } }));

// The flag drawn tells whether the cube is visible at all. There is no blended result in between:
// a fragment is kept in full colour or dropped.
struct AlphaCase {
    int alpha;
    bool drawn;
};

void PrintTo(const AlphaCase& param, std::ostream* stream) { *stream << "alpha " << param.alpha; }

class AlphaTest : public DrawingTest, public testing::WithParamInterface<AlphaCase> { };

TEST_P(AlphaTest, DiscardsFragmentsBelowHalfAlpha)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    // The whole surface is repainted before the cube is added, so the first upload already carries
    // the alpha under test and needsTextureUpdate is not needed.
    SDL_Surface* surface = cube->model->meshes[0]->material->surface;
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 0, GetParam().alpha));
    renderer->addObject(cube);
    // Discarded fragments leave the black background, so the same rectangle is checked in both
    // outcomes and only its colour changes.
    EXPECT_TRUE(shows(frame(), { { nearFaceOfCubeAt(-0.5f, -0.5f, -4), GetParam().drawn ? red : black } }));
}

// 125/255 is 0.49, 128/255 the first byte value at or above 0.5.
INSTANTIATE_TEST_SUITE_P(Alphas, AlphaTest,
                         testing::Values(AlphaCase { 0, false }, AlphaCase { 125, false }, AlphaCase { 128, true },
                                         AlphaCase { 255, true }));

TEST_F(DrawingTest, UploadsTheTextureAgainOnlyWhenTheMaterialAsksForIt)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    renderer->addObject(cube);
    ScreenRect face = nearFaceOfCubeAt(-0.5f, -0.5f, -4);
    ASSERT_TRUE(coversExactly(frame(), face, red));

    auto material = cube->model->meshes[0]->material;
    // Repainting the surface changes only the pixels in main memory. Without the flag the next
    // frame must still show the red texture uploaded earlier.
    refill(material->surface, blue);
    EXPECT_TRUE(coversExactly(frame(), face, red));

    // The flag asks for one upload: the next frame shows blue and the renderer resets the flag, so
    // later frames do not upload again.
    material->needsTextureUpdate = true;
    EXPECT_TRUE(coversExactly(frame(), face, blue));
    EXPECT_FALSE(material->needsTextureUpdate);
}

TEST_F(DrawingTest, AddingAnObjectUploadsAFlaggedTextureAndClearsTheFlag)
{
    auto cube = makeCube(green, -0.5f, -0.5f, -4);
    cube->model->meshes[0]->material->needsTextureUpdate = true;
    renderer->addObject(cube);
    // Checked before the first frame is drawn, which shows that the upload and the reset happen in
    // addObject and not while rendering.
    EXPECT_FALSE(cube->model->meshes[0]->material->needsTextureUpdate);
    EXPECT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), green));
}

TEST_F(DrawingTest, FilesObjectsByLayerInInsertionOrder)
{
    // Layers 2 and 0 are used out of order and with a gap, so the map must hold two entries, not
    // three.
    auto a = makeCube(red, 0, 0, -5, 2);
    auto b = makeCube(red, 0, 0, -5, 0);
    auto c = makeCube(red, 0, 0, -5, 2);
    testing::internal::CaptureStdout();
    renderer->addObject(a);
    renderer->addObject(b);
    renderer->addObject(c);
    // The same object may be added twice and then stands in its layer twice, but its mesh keeps a
    // single set of GL elements: four calls leave three entries in elementsForMesh.
    renderer->addObject(c);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "OGLNewAgeRenderer::addObject(shared_ptr<PelmoObject> object)\n"
                                                      "OGLNewAgeRenderer::addObject(shared_ptr<PelmoObject> object)\n"
                                                      "OGLNewAgeRenderer::addObject(shared_ptr<PelmoObject> object)\n"
                                                      "OGLNewAgeRenderer::addObject(shared_ptr<PelmoObject> object)\n");
    ASSERT_EQ(renderer->layers.size(), 2u);
    EXPECT_EQ(renderer->layers[0], std::vector<std::shared_ptr<PelmoObject>>({ b }));
    EXPECT_EQ(renderer->layers[2], std::vector<std::shared_ptr<PelmoObject>>({ a, c, c }));
    EXPECT_EQ(renderer->elementsForMesh.size(), 3u);
}

// Objects that stand in the layer once are found wherever they stand; one added twice goes from its first place.
TEST_F(DrawingTest, RemovingTakesAnObjectsFirstPlaceInItsLayer)
{
    auto a = makeCube(red, 0, 0, -5, 2);
    auto b = makeCube(red, 0, 0, -5, 2);
    auto c = makeCube(red, 0, 0, -5, 2);
    auto d = makeCube(red, 0, 0, -5, 2);
    // The layer starts as a, b, c, b, d. Removing b takes the one at index 1 and leaves a, c, b,
    // d, with the later b still in place.
    for (const auto& object : { a, b, c, b, d }) {
        renderer->addObject(object);
    }
    // Captured only to keep the renderer's messages out of the test log; the text is dropped at
    // the end.
    testing::internal::CaptureStdout();
    renderer->removeObject(b);
    EXPECT_EQ(renderer->layers[2], std::vector<std::shared_ptr<PelmoObject>>({ a, c, b, d }));
    renderer->removeObject(d);
    renderer->removeObject(a);
    EXPECT_EQ(renderer->layers[2], std::vector<std::shared_ptr<PelmoObject>>({ c, b }));
    // The first call takes the remaining b. The second finds none and changes nothing; it raises
    // no error because the layer still exists, holding c.
    renderer->removeObject(b);
    renderer->removeObject(b);
    EXPECT_EQ(renderer->layers[2], std::vector<std::shared_ptr<PelmoObject>>({ c }));
    // Objects that were removed can be added again, and go to the end: c, b, a. Taking b from the
    // middle then has to work with the new positions, not those from before.
    renderer->addObject(b);
    renderer->addObject(a);
    renderer->removeObject(b);
    EXPECT_EQ(renderer->layers[2], std::vector<std::shared_ptr<PelmoObject>>({ c, a }));
    testing::internal::GetCapturedStdout();
}

// Makes sure that a layer never stays behind empty, and that the GL elements of its last object go
// with it.
TEST_F(DrawingTest, RemovingTheLastObjectOfALayerErasesTheLayer)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    renderer->addObject(cube);
    ASSERT_TRUE(coversExactly(frame(), nearFaceOfCubeAt(-0.5f, -0.5f, -4), red));

    testing::internal::CaptureStdout();
    renderer->removeObject(cube);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Layer removed\n");
    EXPECT_TRUE(renderer->layers.empty());
    EXPECT_TRUE(renderer->elementsForMesh.empty());
    EXPECT_TRUE(shows(frame(), {}));

    // The layer entry itself is gone by now, so a second removal is an error, in contrast to
    // removing an absent object from a layer that still holds others.
    EXPECT_EQ(messageOf([&] { renderer->removeObject(cube); }),
              "Can't remove object, because layer does not exist in layer map")
        << "removed twice";
}

TEST_F(DrawingTest, RemovingAnObjectKeepsTheOthersOfItsLayer)
{
    // The tiles do not touch on screen, so the final check fails if the left one is still drawn or
    // if the right one went with it.
    auto left = makeTile(red, -2, -0.5f, -5);
    auto right = makeTile(green, 1, -0.5f, -5);
    renderer->addObject(left);
    renderer->addObject(right);

    testing::internal::CaptureStdout();
    renderer->removeObject(left);
    // The message about a removed layer must not appear, because the right tile keeps the layer
    // alive.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(coversExactly(frame(), faceOfTileAt(1, -0.5f, -5), green));
}

TEST_F(DrawingTest, AnObjectWithTwoMeshesHasTwoElementsAndRemovalFreesBoth)
{
    auto cube = makeCube(red, -1.5f, -0.5f, -6);
    auto second = makeCubeMesh(std::make_shared<PelmoMaterial>(makeSurface(green)));
    // The second mesh stands one unit to the right of the first.
    for (auto& vertex : second->vertices) {
        // The x coordinates become -0.5 to 0.5 while the first mesh covers -1.5 to -0.5, so the
        // two cubes share an edge on screen.
        vertex->position->x += 1;
    }
    // Moving the vertices does not touch the packed GL data. It has to be packed again after the
    // move and before addObject, which uploads it.
    second->updateGlData();
    cube->model->meshes.push_back(second);
    renderer->addObject(cube);

    ASSERT_EQ(renderer->elementsForMesh.size(), 2u);
    auto image = frame();
    // Both near faces are at distance 5. The red cube's right side, at x = -0.5, reaches from -0.5
    // / 5 = -0.1 to -0.5 / 6 = -0.083 in projection, which the green face, from -0.1 to 0.1,
    // covers. That leaves two plain rectangles.
    EXPECT_TRUE(shows(image, { { projectFacingSquare(-1.5, -0.5, -0.5, 0.5, 5), red },
                               { projectFacingSquare(-0.5, 0.5, -0.5, 0.5, 5), green } }));

    // The GL names are copied out now because removal destroys the elements that hold them, and
    // the names are needed afterwards to ask GL whether they still exist.
    std::vector<GLuint> buffers;
    std::vector<GLuint> textures;
    for (const auto& [mesh, elements] : renderer->elementsForMesh) {
        EXPECT_EQ(elements->mesh, mesh);
        EXPECT_EQ(elements->indicesCount, 36);
        // A cube has 6 faces of 4 vertices, so 24 vertices of 52 bytes make 1248 bytes. Its 36
        // indices are 6 faces of 2 triangles with 3 corners, and 72 bytes for them means two bytes
        // per index.
        EXPECT_EQ(elements->vertexBufferSize, 24u * 52u);
        EXPECT_EQ(elements->indexBufferSize, 72u);
        buffers.insert(buffers.end(), { elements->vertexBuffer, elements->indexBuffer });
        textures.push_back(elements->texture);
        EXPECT_TRUE(glIsVertexArray(elements->vertexArray));
    }
    for (GLuint buffer : buffers) {
        EXPECT_TRUE(glIsBuffer(buffer));
    }

    renderer->removeObject(cube);
    EXPECT_TRUE(renderer->elementsForMesh.empty());
    // GL answers false for a name that has been deleted, so these checks catch buffers that were
    // merely forgotten by the map and not released.
    for (GLuint buffer : buffers) {
        EXPECT_FALSE(glIsBuffer(buffer));
    }
    for (GLuint texture : textures) {
        EXPECT_FALSE(glIsTexture(texture));
    }
}

// Describes one way to spoil a sound cube, and what the renderer must then raise and print.
struct FailureCase {
    const char* name;
    // Breaks the cube before it is added, or returns a breakage to apply after adding.
    std::function<std::function<void(PelmoObject&)>(PelmoObject&)> breakCube;
    // Tells at which of the two steps the error is due. A failure while adding must also leave the
    // object out of the layers.
    bool failsOnAdd;
    const char* error;
    const char* printed;
};

void PrintTo(const FailureCase& param, std::ostream* stream) { *stream << param.name; }

class FailureTest : public DrawingTest, public testing::WithParamInterface<FailureCase> { };

TEST_P(FailureTest, RaisesTheRendererError)
{
    const FailureCase& failure = GetParam();
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    auto afterAdding = failure.breakCube(*cube);
    testing::internal::CaptureStdout();
    // Adding, the later breakage and drawing share one lambda, so the first exception ends the
    // sequence and its message is the one compared. If addObject throws, nothing is broken later
    // and nothing is drawn.
    std::string error = messageOf([&] {
        renderer->addObject(cube);
        afterAdding(*cube);
        renderer->render();
    });
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, failure.error);
    EXPECT_THAT(printed, testing::HasSubstr(failure.printed));
    // An object refused by addObject must not be filed, so the layers are empty in just those
    // cases; an object refused while drawing is still in its layer.
    EXPECT_EQ(renderer->layers.empty(), failure.failsOnAdd);
}

// The follow-up step for cases whose damage is done before adding. The test calls the returned
// function without asking, so each case must return one.
const auto nothingMore = [](PelmoObject&) {};

INSTANTIATE_TEST_SUITE_P(
    Failures, FailureTest,
    testing::Values(FailureCase { "NoMeshes",
                                  [](PelmoObject& cube) {
                                      // A model without meshes gives addObject nothing to check or
                                      // upload, so it is accepted and fails only when render
                                      // validates it.
                                      cube.model->meshes.clear();
                                      return nothingMore;
                                  },
                                  false, "Can't render - model self validation return false. Malformed model data?",
                                  "No meshes for model - not valid\n" },
                    FailureCase { "NeverPacked",
                                  [](PelmoObject& cube) {
                                      // Takes a fresh mesh and strips its flag, data, sizes and
                                      // counts together, so that it looks as if it had never been
                                      // packed. It keeps the cube's material, because a missing
                                      // one would already fail in addObject with a different
                                      // error.
                                      auto mesh = makeCubeMesh(cube.model->meshes[0]->material);
                                      mesh->glDataUpdated = false;
                                      mesh->glVertices.clear();
                                      mesh->glIndices.clear();
                                      mesh->glVerticesSize = 0;
                                      mesh->glIndicesSize = 0;
                                      mesh->glIndicesCount = 0;
                                      cube.model->meshes = { mesh };
                                      return nothingMore;
                                  },
                                  false, "Can't render mesh, vertices data was never updated", "" },
                    FailureCase { "NoMaterialWhenAdded",
                                  [](PelmoObject& cube) {
                                      cube.model->meshes[0]->material.reset();
                                      return nothingMore;
                                  },
                                  true, "material is null, crashing", "" },
                    FailureCase { "NoSurfaceWhenAdded",
                                  [](PelmoObject& cube) {
                                      // A material made from a path alone has no surface yet,
                                      // which is different from having no material and must give
                                      // its own error.
                                      cube.model->meshes[0]->material
                                          = std::make_shared<PelmoMaterial>(std::make_shared<std::string>("<No Path>"));
                                      return nothingMore;
                                  },
                                  true, "material surface is null, crashing", "" },
                    FailureCase {
                        "MaterialDroppedBeforeDrawing",
                        [](PelmoObject&) { return [](PelmoObject& cube) { cube.model->meshes[0]->material.reset(); }; },
                        false, "Can't render - model self validation return false. Malformed model data?",
                        "No material for mesh - not valid\n" },
                    FailureCase { "SurfaceDroppedBeforeDrawing",
                                  [](PelmoObject&) {
                                      // The cube is added with a sound material and given one
                                      // without a surface afterwards. The check in addObject is
                                      // past by then, so the drawing code has to notice it and
                                      // print the path of the material.
                                      return [](PelmoObject& cube) {
                                          cube.model->meshes[0]->material = std::make_shared<PelmoMaterial>(
                                              std::make_shared<std::string>("<No Path>"));
                                      };
                                  },
                                  false, "OGLNewAgeRenderer: cannot load texture",
                                  "OGLNewAgeRenderer: cannot load texture <No Path>\n" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTest, AnEmptyLayerEntryIsRefused)
{
    // Written straight into the map, past addObject; indexing creates layer 1 because the scene is
    // empty.
    renderer->layers[1].push_back(nullptr);
    EXPECT_EQ(messageOf([&] { renderer->render(); }), "can't render null object") << "drew a null object";
}

// Removal frees the meshes' elements even when the object is in its layer twice; the entry left behind is refused
// instead of drawn without buffers.
TEST_F(DrawingTest, AnObjectAddedTwiceAndRemovedOnceIsRefusedAtTheNextDraw)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    renderer->addObject(cube);
    renderer->addObject(cube);
    renderer->removeObject(cube);
    // Cubes go to layer 1 unless told otherwise. One of the two entries must remain, or the draw
    // below would have nothing to refuse.
    ASSERT_EQ(renderer->layers[1].size(), 1u);
    EXPECT_EQ(messageOf([&] { renderer->render(); }), "Can't render mesh, its GL elements were released")
        << "drew a mesh without elements";
}

TEST_F(DrawingTest, ScreenshotIsTheWholeFrameTopRowFirstAndOpaque)
{
    renderer->addObject(makeTile(green, -2.5f, 0.5f, -5));
    testing::internal::CaptureStdout();
    auto image = frame();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "OGLNewAgeRenderer - screenshot taken, width: 1024 height: 576\n");
    ASSERT_EQ(image->getWidth(), 1024);
    ASSERT_EQ(image->getHeight(), 576);
    // Counts the opaque pixels and compares once, so a wrong alpha gives a single failure with a
    // number instead of up to 589824 of them.
    int opaque = 0;
    for (int y = 0; y < 576; y++) {
        for (int x = 0; x < 1024; x++) {
            opaque += image->getColorAtXY(x, y)->alpha == 255;
        }
    }
    EXPECT_EQ(opaque, 1024 * 576);

    // The cube is above and left of the centre, so it appears in the upper left of the image.
    ScreenRect face = faceOfTileAt(-2.5f, 0.5f, -5);
    // Image rows count downwards, so a bottom edge below 288, half of 576, means the upper half. A
    // picture stored bottom row first would show the tile in the lower half and fail here.
    EXPECT_LT(face.bottom, 288);
    EXPECT_LT(face.right, 512);
    EXPECT_TRUE(coversExactly(image, face, green));
}

TEST_F(DrawingTest, EveryScreenshotIsTheFrameLastDrawn)
{
    auto cube = makeCube(red, -0.5f, -0.5f, -4);
    renderer->addObject(cube);
    ScreenRect face = nearFaceOfCubeAt(-0.5f, -0.5f, -4);

    // Renders directly instead of through frame(), so that two screenshots can be taken of one
    // drawn frame; the second must not differ from the first.
    renderer->render();
    EXPECT_TRUE(coversExactly(renderer->takeScreenshot(), face, red));
    EXPECT_TRUE(coversExactly(renderer->takeScreenshot(), face, red));

    // Swaps red for blue at the same place. A screenshot that returned the pixels of the frame
    // before would still be red.
    renderer->removeObject(cube);
    renderer->addObject(makeCube(blue, -0.5f, -0.5f, -4));
    renderer->render();
    EXPECT_TRUE(coversExactly(renderer->takeScreenshot(), face, blue));
    EXPECT_TRUE(coversExactly(renderer->takeScreenshot(), face, blue));

    renderer->addObject(makeTile(green, 1.5f, -0.5f, -3));
    renderer->render();
    auto third = renderer->takeScreenshot();
    EXPECT_TRUE(shows(third, { { face, blue }, { faceOfTileAt(1.5f, -0.5f, -3), green } }));
}

} // namespace

namespace {

// The node tree's root carries the name of bone matrix 0, which every vertex of the cube follows, so a channel of
// the root node moves the whole cube.
TEST_F(DrawingTest, APlayingAnimationMovesTheVerticesOfItsMatrices)
{
    auto tile = makeTile(red, -2.5f, -0.5f, -5);
    auto model = tile->model;
    model->rootNode = std::make_shared<PelmoNode>();
    // The channel below carries the same name, and playing finds the node to move through it.
    model->rootNode->name = std::make_shared<std::string>("Unit Matrix");
    model->rootNode->transformationMatrix = std::make_shared<PelmoMatrix>();

    auto channel = std::make_shared<PelmoNodeAnimation>();
    channel->name = std::make_shared<std::string>("Unit Matrix");
    channel->node = model->rootNode;
    // Both keys hold the same offset, so interpolation gives 2 in x at whatever moment the frame
    // is drawn and the test does not depend on timing.
    for (float time : { 0.0f, 100000.0f }) {
        auto key = std::make_shared<PelmoVectorKeyframe>();
        key->time = time;
        key->vector = std::make_shared<PelmoVector>(2, 0, 0);
        channel->positionKeyframes.push_back(key);
    }
    auto animation = std::make_shared<PelmoAnimation>();
    animation->name = std::make_shared<std::string>("slide");
    // Reaches as far as the last key, so the animation is still running when the second picture is
    // taken.
    animation->duration = 100000;
    animation->nodeAnimations.push_back(channel);
    model->animations["slide"] = animation;
    renderer->addObject(tile);

    // An animation that is only stored in the model must not move anything until it is played.
    ASSERT_TRUE(coversExactly(frame(), faceOfTileAt(-2.5f, -0.5f, -5), red));
    tile->playAnimationWithName(std::make_shared<std::string>("slide"));
    // The offset moves the tile from x = -2.5 to -2.5 + 2 = -0.5, while y and z stay the same.
    EXPECT_TRUE(coversExactly(frame(), faceOfTileAt(-0.5f, -0.5f, -5), red));
    EXPECT_EQ(model->currentAnimation, animation);
}

} // namespace

namespace {

TEST_F(DrawingTest, AScreenshotBeforeTheFirstFrameIsBlack)
{
    // Takes the picture without frame(), which would render first. Even with nothing drawn the
    // image must have the full window size.
    auto image = renderer->takeScreenshot();
    ASSERT_EQ(image->getWidth(), 1024);
    ASSERT_EQ(image->getHeight(), 576);
    EXPECT_TRUE(shows(image, {}));
}

} // namespace
