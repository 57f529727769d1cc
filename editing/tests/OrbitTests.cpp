#include <VoxmereEditing/Orbit.h>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using VoxmereEditing::Orbit;
using VoxmereScene::Camera;

constexpr int width = 1024;
constexpr int height = 576;

Camera cameraAt(glm::vec3 position, float yaw, float pitch)
{
    Camera camera;
    camera.position = position;
    camera.yaw = yaw;
    camera.pitch = pitch;
    return camera;
}

// How far the point is from the line of sight through the pixel.
float missBy(const Camera& camera, float x, float y, glm::vec3 point)
{
    const auto ray = camera.rayThroughPixel(x, y, width, height);
    const glm::vec3 toPoint = point - ray.from;
    return glm::length(toPoint - glm::dot(toPoint, ray.direction) * ray.direction);
}

// Whether the point is drawn inside the window of the camera.
bool inView(const Camera& camera, glm::vec3 point, float aspect)
{
    const glm::vec4 clip = Camera::projection(aspect) * camera.view() * glm::vec4(point, 1);
    return clip.w > 0 && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
}

struct Turn {
    Camera camera;
    glm::vec3 pivot;
    float yawBy;
    float pitchBy;
};

TEST(Orbit, TurningKeepsTheDistanceToThePivotAndWhereThePivotIsSeen)
{
    const std::vector<Turn> turns = {
        { cameraAt({ 0, 0, 0 }, -90, 0), { 20.5f, 0.5f, 0.5f }, -40, 0 },
        { cameraAt({ 0, 0, 0 }, -90, 0), { 20.5f, 0.5f, 0.5f }, 30, 25 },
        { cameraAt({ 3, 8, -2 }, -140, 35), { 10, 0, 4 }, 170, -50 },
        // A pivot off the line of sight, as the cube under a pointer near the window's corner.
        { cameraAt({ -5, 2, 7 }, 10, 10), { 4, 1, -9 }, -75, 15 },
    };
    for (const auto& [camera, pivot, yawBy, pitchBy] : turns) {
        const Camera turned = Orbit::turned(camera, pivot, yawBy, pitchBy);
        EXPECT_NEAR(glm::length(turned.position - pivot), glm::length(camera.position - pivot), 1e-3f);
        EXPECT_FLOAT_EQ(turned.yaw, camera.yaw + yawBy);
        EXPECT_FLOAT_EQ(turned.pitch, camera.pitch + pitchBy);
        // The pivot's direction in the view's own axes stays, so it stays under the same pixel.
        const glm::vec3 before = glm::normalize(pivot - camera.position);
        const glm::vec3 after = glm::normalize(pivot - turned.position);
        EXPECT_NEAR(glm::dot(before, camera.front()), glm::dot(after, turned.front()), 1e-4f);
        EXPECT_NEAR(glm::dot(before, camera.right()), glm::dot(after, turned.right()), 1e-4f);
    }
}

TEST(Orbit, TurningStopsAtThePitchLimitAndStillKeepsTheDistance)
{
    const glm::vec3 pivot { 10, 0, 0 };
    for (const float pitchBy : { 500.0f, -500.0f }) {
        const Camera turned = Orbit::turned(cameraAt({ 0, 0, 0 }, -90, 0), pivot, 0, pitchBy);
        EXPECT_FLOAT_EQ(std::abs(turned.pitch), Camera::pitchLimit);
        EXPECT_NEAR(glm::length(turned.position - pivot), 10, 1e-3f);
        // Looking down from above the pivot, or up from below it.
        EXPECT_EQ(turned.position.y > 0, pitchBy > 0);
    }
}

TEST(Orbit, PanningMovesWhatIsAtTheDistanceWithThePointer)
{
    struct Pan {
        Camera camera;
        float right;
        float down;
        float distance;
    };
    const std::vector<Pan> pans = {
        { cameraAt({ 0, 0, 0 }, -90, 0), 100, 0, 20 },
        { cameraAt({ 0, 0, 0 }, -90, 0), 0, -60, 5 },
        { cameraAt({ 4, 9, -3 }, -200, 40), -37, 81, 33 },
    };
    for (const auto& [camera, right, down, distance] : pans) {
        const glm::vec3 held = camera.position + distance * camera.front();
        const Camera panned = Orbit::panned(camera, right, down, distance, height);
        EXPECT_EQ(panned.yaw, camera.yaw);
        EXPECT_EQ(panned.pitch, camera.pitch);
        ASSERT_LT(missBy(camera, width / 2.0f, height / 2.0f, held), 1e-3f);
        EXPECT_LT(missBy(panned, width / 2.0f + right, height / 2.0f + down, held), 2e-3f * distance);
    }
}

TEST(Orbit, ZoomingMovesAlongTheLineToThePivotAndStopsNearIt)
{
    struct Zoom {
        float steps;
        float distanceAfter;
    };
    const Camera camera = cameraAt({ 0, 0, 0 }, -120, 20);
    const glm::vec3 pivot { 10, -4, 3 };
    const float distance = glm::length(pivot);
    const std::vector<Zoom> zooms = {
        { 1, distance * 0.8f },
        { -2, distance / 0.64f },
        { 3, distance * 0.512f },
        { 100, Orbit::nearestDistance },
    };
    for (const auto& [steps, distanceAfter] : zooms) {
        const Camera zoomed = Orbit::zoomed(camera, pivot, steps);
        EXPECT_NEAR(glm::length(zoomed.position - pivot), distanceAfter, 1e-3f) << steps;
        EXPECT_NEAR(glm::dot(glm::normalize(pivot - zoomed.position), glm::normalize(pivot)), 1, 1e-5f) << steps;
        EXPECT_EQ(zoomed.yaw, camera.yaw);
        EXPECT_EQ(zoomed.pitch, camera.pitch);
    }
    // Already nearer than the stop, zooming in leaves it where it is.
    const Camera near = cameraAt(pivot - glm::vec3(0.5f, 0, 0), -90, 0);
    EXPECT_EQ(Orbit::zoomed(near, pivot, 1).position, near.position);
}

TEST(Orbit, FramingShowsEveryCornerOfTheCellsAndLooksAtTheirMiddle)
{
    struct Framing {
        VoxmereScene::Bounds cells;
        Camera camera;
        float aspect;
    };
    const std::vector<Framing> framings = {
        { { { 0, 0, 0 }, { 0, 0, 0 } }, cameraAt({ 0, 0, 0 }, -90, 0), 16.0f / 9 },
        { { { -8, 0, -8 }, { 7, 15, 7 } }, cameraAt({ 50, 3, 1 }, -30, 30), 16.0f / 9 },
        // A window taller than wide is narrower across.
        { { { 0, 0, 0 }, { 63, 1, 0 } }, cameraAt({ 0, 0, 0 }, 0, 0), 0.5f },
    };
    for (const auto& [cells, camera, aspect] : framings) {
        const Camera framed = Orbit::framing(camera, cells, aspect);
        EXPECT_EQ(framed.yaw, camera.yaw);
        EXPECT_EQ(framed.pitch, camera.pitch);
        const glm::vec3 middle = Orbit::centre(cells);
        EXPECT_NEAR(glm::dot(glm::normalize(middle - framed.position), framed.front()), 1, 1e-5f);
        for (int corner = 0; corner < 8; corner++) {
            const glm::vec3 point((corner & 1) ? cells.highest.x + 1 : cells.lowest.x,
                                  (corner & 2) ? cells.highest.y + 1 : cells.lowest.y,
                                  (corner & 4) ? cells.highest.z + 1 : cells.lowest.z);
            EXPECT_TRUE(inView(framed, point, aspect)) << corner;
        }
        // Not from afar: twice as near, some corner leaves the view.
        const Camera nearer = Orbit::zoomed(framed, middle, std::log(0.5f) / std::log(Orbit::zoomPerStep));
        bool allSeen = true;
        for (int corner = 0; corner < 8; corner++) {
            const glm::vec3 point((corner & 1) ? cells.highest.x + 1 : cells.lowest.x,
                                  (corner & 2) ? cells.highest.y + 1 : cells.lowest.y,
                                  (corner & 4) ? cells.highest.z + 1 : cells.lowest.z);
            allSeen = allSeen && inView(nearer, point, aspect);
        }
        EXPECT_FALSE(allSeen);
    }
}

TEST(Orbit, EachSideLooksAtThePivotAlongItsAxis)
{
    struct View {
        Orbit::Side side;
        glm::vec3 front;
        // What is to the right of the picture, and at its top for the views from above and below.
        glm::vec3 right;
    };
    const std::vector<View> views = {
        { Orbit::Side::front, { 1, 0, 0 }, { 0, 0, 1 } },  { Orbit::Side::back, { -1, 0, 0 }, { 0, 0, -1 } },
        { Orbit::Side::right, { 0, 0, -1 }, { 1, 0, 0 } }, { Orbit::Side::left, { 0, 0, 1 }, { -1, 0, 0 } },
        { Orbit::Side::top, { 0, -1, 0 }, { 0, 0, 1 } },   { Orbit::Side::bottom, { 0, 1, 0 }, { 0, 0, 1 } },
    };
    const glm::vec3 pivot { 3, 4, -5 };
    const Camera camera = cameraAt({ 13, 4, -5 }, 45, 30);
    for (const auto& [side, front, right] : views) {
        const Camera seen = Orbit::fromSide(camera, side, pivot);
        EXPECT_GT(glm::dot(seen.front(), front), 0.999f) << static_cast<int>(side);
        EXPECT_GT(glm::dot(seen.right(), right), 0.999f) << static_cast<int>(side);
        EXPECT_NEAR(glm::length(seen.position - pivot), 10, 1e-3f);
        EXPECT_NEAR(glm::dot(glm::normalize(pivot - seen.position), seen.front()), 1, 1e-5f);
    }
}

} // namespace
