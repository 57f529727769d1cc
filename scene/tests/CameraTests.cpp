#include <VoxmereScene/Camera.h>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using VoxmereScene::Camera;

void expectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what)
{
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << what << ": " << actual.x << "," << actual.y << "," << actual.z;
}

TEST(Camera, TheStartLooksAlongXAndTheAnglesTurnItLeftAndDown)
{
    const struct {
        const char* name;
        float yaw;
        float pitch;
        glm::vec3 front;
    } cases[] = {
        { "start", -90, 0, { 1, 0, 0 } },
        { "a quarter turn left", 0, 0, { 0, 0, -1 } },
        { "a quarter turn right", -180, 0, { 0, 0, 1 } },
        { "down", -90, 45, { std::sqrt(0.5f), -std::sqrt(0.5f), 0 } },
    };
    for (const auto& test : cases) {
        Camera camera;
        camera.yaw = test.yaw;
        camera.pitch = test.pitch;
        expectNear(camera.front(), test.front, test.name);
        expectNear(camera.right(), glm::normalize(glm::vec3(-test.front.z, 0, test.front.x)), test.name);
    }
}

// As the keys fly it: right and forward follow the view, forward with its pitch; up is the world's.
TEST(Camera, FlyingMovesAlongTheViewAndRisesAlongTheWorldsUp)
{
    Camera camera;
    camera.pitch = 30;
    camera.move(0, 0, 1);
    expectNear(camera.position, { std::cos(0.5235988f), -std::sin(0.5235988f), 0 }, "forward looking down descends");
    camera.move(0, 2, 0);
    camera.move(-1, 0, 0);
    expectNear(camera.position, { std::cos(0.5235988f), 2 - std::sin(0.5235988f), -1 }, "up, then strafed left");

    camera.turn(10, 100);
    EXPECT_FLOAT_EQ(camera.yaw, -80);
    EXPECT_FLOAT_EQ(camera.pitch, Camera::pitchLimit);
    camera.turn(0, -500);
    EXPECT_FLOAT_EQ(camera.pitch, -Camera::pitchLimit) << "never straight up or down";
}

// The ray through a pixel lands on that pixel when projected as the renderer draws: through the centre it is the
// line of sight, through the edges it leans by the field of view.
TEST(Camera, TheRayThroughAPixelIsProjectedBackOntoThatPixel)
{
    Camera camera;
    camera.position = { 3, 1, -2 };
    camera.yaw = -60;
    camera.pitch = 20;
    constexpr int width = 1024;
    constexpr int height = 576;
    const auto centre = camera.rayThroughPixel(width / 2.0f, height / 2.0f, width, height);
    expectNear(centre.direction, camera.front(), "through the centre");
    expectNear(centre.from, camera.position, "from the eye");

    const glm::mat4 drawn = Camera::projection(static_cast<float>(width) / height) * camera.view();
    const struct {
        float x;
        float y;
    } pixels[] = { { 0.5f, 0.5f }, { 1023.5f, 0.5f }, { 100.5f, 500.5f }, { 700.5f, 200.5f } };
    for (const auto& [x, y] : pixels) {
        const auto ray = camera.rayThroughPixel(x, y, width, height);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
        const glm::vec4 seen = drawn * glm::vec4(ray.from + 10.0f * ray.direction, 1);
        EXPECT_NEAR((seen.x / seen.w + 1) / 2 * width, x, 0.05) << x << "," << y;
        EXPECT_NEAR((1 - seen.y / seen.w) / 2 * height, y, 0.05) << x << "," << y;
    }

    // Straight above the centre, at the top edge: the vertical half angle of the projection, whose tangent is
    // that of half the field of view.
    const auto top = camera.rayThroughPixel(width / 2.0f, 0, width, height);
    const float along = glm::dot(top.direction, camera.front());
    const glm::vec3 up = glm::normalize(glm::cross(camera.right(), camera.front()));
    EXPECT_NEAR(glm::dot(top.direction, up) / along, std::tan(Camera::fieldOfView / 2), 1e-4);
}

} // namespace
