#include "RendererTestSupport.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>
#include <sstream>

using namespace PelmoTests;

namespace {

const RGB palette[] = { { 255, 255, 255 }, { 255, 255, 0 }, { 0, 255, 255 }, { 0, 255, 0 },
                        { 255, 0, 255 },   { 255, 0, 0 },   { 0, 0, 255 },   { 0, 0, 0 } };

class BatchTest : public OpenRendererTest {
protected:
    std::shared_ptr<VostrelEngine::CommonTraits::Image> frameOneByOne()
    {
        renderer->batchStaticObjects = false;
        auto image = frame();
        renderer->batchStaticObjects = true;
        return image;
    }

    // Every pixel of the frame drawn one object at a time and of the frame drawn in batches.
    testing::AssertionResult bothPathsAgree()
    {
        auto single = frameOneByOne();
        auto batched = frame();
        int differing = 0;
        std::ostringstream first;
        for (int y = 0; y < single->getHeight(); y++) {
            for (int x = 0; x < single->getWidth(); x++) {
                RGB a = colorAt(single, x, y);
                RGB b = colorAt(batched, x, y);
                if (a.red != b.red || a.green != b.green || a.blue != b.blue) {
                    if (differing++ == 0) {
                        first << " first at (" << x << ", " << y << "): " << b << " batched, " << a << " one by one";
                    }
                }
            }
        }
        if (differing > 0) {
            return testing::AssertionFailure() << differing << " pixels differ;" << first.str();
        }
        return testing::AssertionSuccess();
    }

    // Side by side by depth cubes, x, then y, then z (going away from the camera) in the inner loop.
    std::vector<std::shared_ptr<PelmoObject>> addBlock(int side, float x, float y, float z, int depth = 0)
    {
        std::vector<std::shared_ptr<PelmoObject>> cubes;
        int n = 0;
        for (int i = 0; i < side; i++) {
            for (int j = 0; j < side; j++) {
                for (int k = 0; k < (depth > 0 ? depth : side); k++) {
                    cubes.push_back(makeCube(palette[n++ % 8], x + i, y + j, z - k));
                    renderer->addObject(cubes.back());
                }
            }
        }
        return cubes;
    }
};

TEST_F(BatchTest, OneCube)
{
    renderer->addObject(makeCube(red, -0.3f, -0.6f, -4));
    EXPECT_TRUE(bothPathsAgree());
}

TEST_F(BatchTest, ABlockSeenFromAboveAtAnAngle)
{
    addBlock(8, -4, -6, -8);
    renderer->camera->rotation->x = 20;
    renderer->camera->rotation->y = -15;
    EXPECT_TRUE(bothPathsAgree());
}

TEST_F(BatchTest, OverlappingCubesOfDifferentColoursKeepTheOrderTheyWereAddedIn)
{
    renderer->addObject(makeCube(red, -0.5f, -0.5f, -4));
    renderer->addObject(makeCube(blue, -0.5f, -0.5f, -4));
    renderer->addObject(makeCube(green, -0.25f, -0.5f, -4));
    renderer->addObject(makeCube(red, -0.25f, -0.5f, -4));
    EXPECT_TRUE(bothPathsAgree());
}

TEST_F(BatchTest, ACubeRemovedAndAddedAgain)
{
    auto cubes = addBlock(3, -1.5f, -1.5f, -6);
    ASSERT_TRUE(bothPathsAgree());
    renderer->removeObject(cubes[13]);
    EXPECT_TRUE(bothPathsAgree());
    renderer->addObject(cubes[13]);
    EXPECT_TRUE(bothPathsAgree());
}

TEST_F(BatchTest, BrightnessChanges)
{
    auto cubes = addBlock(2, -1, -1, -5);
    const float brightnesses[] = { 0.5f, 0.25f, 0, 1.5f, 0.8f, 1, 0.1f, 0.33f };
    for (std::size_t index = 0; index < cubes.size(); index++) {
        cubes[index]->brightness = brightnesses[index];
    }
    EXPECT_TRUE(bothPathsAgree());
    cubes[0]->brightness = 0.9f;
    EXPECT_TRUE(bothPathsAgree());
}

// Brightness scales each channel at the precision of the first program; a grid of tiles of many colours and
// brightnesses shows every rounding.
TEST_F(BatchTest, EveryChannelAndBrightnessRoundsAlike)
{
    std::vector<std::shared_ptr<PelmoObject>> tiles;
    for (int row = 0; row < 10; row++) {
        for (int column = 0; column < 16; column++) {
            const int n = row * 16 + column;
            tiles.push_back(makeTile(RGB { Uint8(n * 37 % 256), Uint8(255 - n), Uint8(n * 101 % 256) },
                                     float(column - 8), float(row - 5), -12));
            renderer->addObject(tiles.back());
        }
    }
    for (int round = 0; round < 4; round++) {
        for (std::size_t index = 0; index < tiles.size(); index++) {
            tiles[index]->brightness = float((index * 7 + round * 53) % 170) * 0.0123f;
        }
        EXPECT_TRUE(bothPathsAgree()) << "round " << round;
    }
}

TEST_F(BatchTest, ObjectsThatCannotBeBatchedAmongThoseThatCan)
{
    addBlock(2, -2, -1, -5);
    auto striped = makeCube(red, 0.5f, -0.5f, -4);
    SDL_Surface* surface = striped->model->meshes[0]->material->surface;
    SDL_Rect stripe { 0, 0, 64, 16 };
    SDL_FillRect(surface, &stripe, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
    renderer->addObject(striped);
    auto overlapping = makeCube(blue, -1.5f, -0.5f, -4.5f);
    overlapping->overlap = true;
    renderer->addObject(overlapping);
    addBlock(1, 1, 1, -6);
    EXPECT_TRUE(bothPathsAgree());
}

// A wall one cube deep buries no cube, so every cube is drawn.
TEST_F(BatchTest, AnAddedCubeUploadsItselfAloneAndAMovedOneFromItsPlaceOn)
{
    auto cubes = addBlock(3, -1.5f, -1.5f, -6, 1);
    frame();
    ASSERT_EQ(renderer->batches.size(), 1u);
    auto& batch = *renderer->batches.begin()->second;
    EXPECT_EQ(batch.lastUploadedCount(), 9u);

    renderer->addObject(makeCube(red, -0.5f, -0.5f, -3));
    frame();
    EXPECT_EQ(batch.lastUploadedCount(), 1u);

    frame();
    EXPECT_EQ(batch.lastUploadedCount(), 0u);

    cubes[5]->position->x += 0.5f;
    frame();
    EXPECT_EQ(batch.lastUploadedCount(), 5u);
}

// In a block of n cubes a side, a side between two cubes is left out when neither cube is on the block's
// surface across that axis: 3 axes, 2 sides a pair, (n - 1) pairs a row, (n - 2) squared rows. The (n - 2)
// cubed cubes inside are left out whole.
TEST_F(BatchTest, ABlockLeavesOutTheSidesInsideItWithTheSamePixels)
{
    const int side = 6;
    auto cubes = addBlock(side, -3, -3.5f, -7);
    renderer->camera->rotation->x = 25;
    renderer->camera->rotation->y = -20;
    EXPECT_TRUE(bothPathsAgree());
    ASSERT_EQ(renderer->batches.size(), 1u);
    const auto& batch = *renderer->batches.begin()->second;
    EXPECT_EQ(batch.lastHiddenCount(), std::size_t(3 * 2 * (side - 1) * (side - 2) * (side - 2)));
    EXPECT_EQ(batch.lastDrawnCount(), cubes.size() - std::size_t((side - 2) * (side - 2) * (side - 2)));

    // Taken out of the middle, a cube opens the sides round it; they stay out of sight.
    renderer->removeObject(cubes[(2 * side + 2) * side + 2]);
    EXPECT_TRUE(bothPathsAgree());
    EXPECT_LT(renderer->batches.begin()->second->lastHiddenCount(),
              std::size_t(3 * 2 * (side - 1) * (side - 2) * (side - 2)));
}

// The near plane cuts open a cube that holds the camera, or nearly does: what stands behind it shows as the
// first program shows it.
TEST_F(BatchTest, ACameraInsideABlockOrAtItsSurfaceSeesTheSame)
{
    addBlock(5, -2.5f, -2.5f, -5);
    const struct {
        float x, y, z, pitch, yaw;
    } views[] = {
        { 0, 0, -7.5f, 0, 0 }, { 0.2f, -0.3f, -7.4f, 30, 50 }, { 0, 0, -4.9995f, 0, 0 }, { 0, 0, -5.2f, -40, 180 }
    };
    for (const auto& view : views) {
        renderer->camera->position->x = view.x;
        renderer->camera->position->y = view.y;
        renderer->camera->position->z = view.z;
        renderer->camera->rotation->x = view.pitch;
        renderer->camera->rotation->y = view.yaw;
        EXPECT_TRUE(bothPathsAgree()) << "camera at " << view.x << ", " << view.y << ", " << view.z;
    }
}

// A cube that may be seen through, turned or off the grid hides nothing behind it.
TEST_F(BatchTest, CubesThatCannotCoverKeepTheSidesRoundThemWithTheSamePixels)
{
    const int side = 5;
    auto cubes = addBlock(side, -2.5f, -2.5f, -7);
    renderer->camera->rotation->x = 15;
    renderer->camera->rotation->y = 10;
    frame();
    const std::size_t allHidden = renderer->batches.begin()->second->lastHiddenCount();

    const auto middle = std::size_t((2 * side + 2) * side + 2);
    const std::function<void(PelmoObject&)> changes[] = {
        [](PelmoObject& cube) {
            SDL_Surface* surface = cube.model->meshes[0]->material->surface;
            SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 255, 0));
        },
        [](PelmoObject& cube) { cube.rotation->y = 0.3f; },
        [](PelmoObject& cube) { cube.position->x += 0.25f; },
    };
    for (const auto& change : changes) {
        auto cube = makeCube(red, 0, 0, 0);
        *cube->position = *cubes[middle]->position;
        change(*cube);
        renderer->removeObject(cubes[middle]);
        cubes[middle] = cube;
        renderer->addObject(cube);
        EXPECT_TRUE(bothPathsAgree());
        EXPECT_LT(renderer->batches.begin()->second->lastHiddenCount(), allHidden);
    }
}

// The window pixel of a point of the scene, as the renderer projects it.
RGB pixelAt(const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image, Pelmo::OGLNewAgeRenderer& renderer,
            glm::vec3 point)
{
    const glm::mat4 projection = glm::perspective(45.0f, 1024.0f / 576.0f, 0.001f, 200.0f);
    const glm::vec3 window = glm::project(point, renderer.camera->matrix(), projection, glm::vec4(0, 0, 1024, 576));
    return colorAt(image, int(window.x), 575 - int(window.y));
}

// Each face of a cube the camera sees at an angle, by its middle: lit by the way it faces, not otherwise.
TEST_F(BatchTest, ShadedFacesAreLitByTheWayTheyFace)
{
    const RGB colour { 200, 120, 40 };
    const struct {
        const char* face;
        glm::vec3 corner;
        float yaw;
        glm::vec3 middle;
        float light;
    } faces[] = {
        { "top", { -2, -2.5f, -5 }, 0, { -1.5f, -1.5f, -4.5f }, 1 },
        { "+z", { -2, -2.5f, -5 }, 0, { -1.5f, -2, -4 }, 0.8f },
        { "+x", { -2, -2.5f, -5 }, 0, { -1, -2, -4.5f }, 0.75f },
        { "bottom", { 1, 1.5f, -5 }, 0, { 1.5f, 1.5f, -4.5f }, 0.55f },
        { "-x", { 1, 1.5f, -5 }, 0, { 1, 2, -4.5f }, 0.9f },
        { "-z", { -2, -2.5f, 4 }, 180, { -1.5f, -2, 4 }, 0.7f },
    };
    for (const auto& face : faces) {
        auto cube = makeCube(colour, face.corner.x, face.corner.y, face.corner.z);
        renderer->addObject(cube);
        renderer->camera->rotation->y = face.yaw;
        const RGB flat = pixelAt(frame(), *renderer, face.middle);
        renderer->useSettings({ .shadesFaces = true });
        const RGB shaded = pixelAt(frame(), *renderer, face.middle);
        renderer->useSettings({});
        renderer->removeObject(cube);

        EXPECT_TRUE(near(flat, colour, 1)) << face.face << ": " << flat;
        const RGB expected { int(std::lround(flat.red * face.light)), int(std::lround(flat.green * face.light)),
                             int(std::lround(flat.blue * face.light)) };
        EXPECT_TRUE(near(shaded, expected, 1)) << face.face << ": " << shaded << ", not " << expected;
    }
}

// A wall one cube deep: every face of it is drawn.
TEST_F(BatchTest, ShadingOffAgainGivesTheFirstProgramsPixels)
{
    addBlock(4, -2, -3, -6, 1);
    renderer->camera->rotation->x = 20;
    renderer->camera->rotation->y = 30;
    renderer->useSettings({ .shadesFaces = true });
    EXPECT_FALSE(bothPathsAgree());
    renderer->useSettings({});
    EXPECT_TRUE(bothPathsAgree());
}

} // namespace
