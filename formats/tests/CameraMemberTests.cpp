#include <VoxmereFormats/CameraMember.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using VoxmereFormats::CameraMember;

TEST(CameraMember, ReadsBackWhatItWrites)
{
    struct Case {
        bool orbit;
        glm::vec3 position;
        float yaw;
        float pitch;
    };
    const std::vector<Case> cases = {
        { false, { 0, 0, 0 }, -90, 0 },
        { true, { 8.19f, 1.37f, -10.35f }, -130, 12.5f },
        { true, { -1e6f, 3, 0.001f }, 0, -89 },
        { false, { 2, 3, 4 }, 89.5f, 89 },
    };
    for (const auto& [orbit, position, yaw, pitch] : cases) {
        VoxmereScene::Camera camera;
        camera.position = position;
        camera.yaw = yaw;
        camera.pitch = pitch;
        const auto text = CameraMember::write({ camera, orbit });
        const auto kept = CameraMember::read(text);
        ASSERT_TRUE(kept) << text;
        EXPECT_EQ(kept->orbit, orbit);
        EXPECT_EQ(kept->camera.position, position);
        EXPECT_NEAR(kept->camera.pitch, pitch, 1e-3f);
        EXPECT_GT(glm::dot(kept->camera.front(), camera.front()), 0.99999f) << text;
    }
}

TEST(CameraMember, ReadsTheLevelViewAlongXAsTheStartingOne)
{
    const auto kept = CameraMember::read(R"({"view": "fly", "position": [1, 2, 3], "direction": [5, 0, 0]})");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->orbit);
    EXPECT_FLOAT_EQ(kept->camera.yaw, -90);
    EXPECT_FLOAT_EQ(kept->camera.pitch, 0);
    EXPECT_FALSE(std::signbit(kept->camera.pitch));
}

TEST(CameraMember, ReadsTheYawWithinAHalfTurnEitherWay)
{
    const std::vector<std::pair<const char*, float>> directions
        = { { "[1, 0, 0]", -90 }, { "[-1, 0, 0]", 90 }, { "[0, 0, -1]", 0 }, { "[0, 0, 1]", 180 } };
    for (const auto& [direction, yaw] : directions) {
        const auto kept = CameraMember::read(std::string(R"({"view": "orbit", "position": [0, 0, 0], "direction": )")
                                             + direction + "}");
        ASSERT_TRUE(kept) << direction;
        EXPECT_NEAR(kept->camera.yaw, yaw, 1e-4f) << direction;
    }
}

TEST(CameraMember, TakesNoValueOfAnotherShape)
{
    const std::vector<std::string> others = {
        "",
        "null",
        "\"front\"",
        "[0, 0, 0]",
        "{}",
        R"({"view": "walk", "position": [0, 0, 0], "direction": [1, 0, 0]})",
        R"({"view": "fly", "position": [0, 0], "direction": [1, 0, 0]})",
        R"({"view": "fly", "position": [0, 0, "0"], "direction": [1, 0, 0]})",
        R"({"view": "fly", "position": [0, 0, 0], "direction": [0, 0, 0]})",
        R"({"view": "fly", "position": [1e300, 0, 0], "direction": [1, 0, 0]})",
        R"({"view": "fly", "position": [0, 0, 0], "direction": [1e300, 1e300, 0]})",
        R"({"view": "fly", "position": [0, 0, 0]})",
        R"({"view": "fly", "position": [0, 0, 0], "direction": [1, 0, 0], "zoom": 2})",
        R"({"view": "fly", "position": [0, 0, 0], "direction": [1, 0, 0])",
    };
    for (const auto& other : others) {
        EXPECT_FALSE(CameraMember::read(other)) << other;
    }
}

} // namespace
