/*
 * Checks how objects and cameras turn position, rotation and scale into a matrix, and how an
 * object is written to and read from text. The transform tests send known points through the
 * matrix and compare the results within a small tolerance, which also fixes the order of the steps
 * and the direction of turns. Objects take their rotation in radians, cameras in degrees.
 */
#include "ModelTestSupport.h"

#include <Pelmo/PelmoCamera.h>
#include <Pelmo/PelmoObject.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace {

// The fourth component is 1, so that the matrix's translation applies to the point.
glm::vec3 transformed(const glm::mat4& matrix, glm::vec3 point) { return glm::vec3(matrix * glm::vec4(point, 1)); }

void expectNear(glm::vec3 actual, glm::vec3 expected)
{
    // The tolerance absorbs float rounding: the cosine of a float half pi, for example, is not
    // exactly zero.
    EXPECT_NEAR(actual.x, expected.x, 1e-5);
    EXPECT_NEAR(actual.y, expected.y, 1e-5);
    EXPECT_NEAR(actual.z, expected.z, 1e-5);
}

// The direction the camera looks in, in world coordinates.
glm::vec3 viewDirection(PelmoCamera& camera)
{
    // The inverse takes camera space back to the world, and a fourth component of 0 leaves the
    // camera's position out of the direction. The minus is there because the camera looks along
    // its own -Z.
    return -glm::vec3(glm::inverse(camera.matrix()) * glm::vec4(0, 0, 1, 0));
}

TEST(PelmoObjectTest, NewObjectHasTheDefaults)
{
    PelmoObject object(nullptr);
    EXPECT_EQ(object.matrix(), glm::mat4(1.0f));
    EXPECT_EQ(object.id, "");
    EXPECT_EQ(object.brightness, 1.0f);
    EXPECT_EQ(object.layer, 0);
    EXPECT_FALSE(object.overlap);
    EXPECT_EQ(object.scale->x, 1);
}

TEST(PelmoObjectTest, ScalesThenRotatesThenMoves)
{
    PelmoObject object(nullptr);
    *object.position = PelmoVector(1, 2, 3);
    *object.scale = PelmoVector(2, 2, 2);
    // (1, 0, 0) is scaled to (2, 0, 0) and then moved to (3, 2, 3). Moving first would give (4, 4,
    // 6).
    expectNear(transformed(object.matrix(), { 1, 0, 0 }), { 3, 2, 3 });

    PelmoObject turned(nullptr);
    turned.rotation->y = glm::half_pi<float>();
    expectNear(transformed(turned.matrix(), { 1, 0, 0 }), { 0, 0, -1 });

    // Z is applied first, then X: (1, 0, 0) goes to (0, 1, 0), then to (0, 0, 1).
    PelmoObject twice(nullptr);
    // With X first the point would stay put and then turn to (0, 1, 0), so the result tells the
    // two orders apart.
    twice.rotation->x = glm::half_pi<float>();
    twice.rotation->z = glm::half_pi<float>();
    expectNear(transformed(twice.matrix(), { 1, 0, 0 }), { 0, 0, 1 });
}

TEST(PelmoCameraTest, LooksAlongMinusZFromItsPosition)
{
    PelmoCamera camera;
    EXPECT_FALSE(camera.model);
    EXPECT_EQ(camera.yaw, -90);
    EXPECT_EQ(camera.pitch, 0);
    camera.position->z = 5;
    // The matrix takes the world into camera space: seen from z = 5, the origin lies 5 units
    // ahead, at z = -5.
    expectNear(transformed(camera.matrix(), { 0, 0, 0 }), { 0, 0, -5 });
    expectNear(viewDirection(camera), { 0, 0, -1 });
}

// For a camera, x turns the view to the left, y tilts it down and z has no effect on the matrix.
TEST(PelmoCameraTest, RotationInDegreesTurnsAndTiltsTheView)
{
    PelmoCamera left;
    left.rotation->x = 90;
    expectNear(viewDirection(left), { -1, 0, 0 });

    PelmoCamera down;
    down.rotation->y = 30;
    auto direction = viewDirection(down);
    // The direction has length 1, so the arcsine of its y is the angle above the horizon, here 30
    // degrees below it.
    EXPECT_NEAR(glm::degrees(std::asin(direction.y)), -30, 1e-3);
    EXPECT_NEAR(direction.x, 0, 1e-5);

    PelmoCamera rolled;
    rolled.rotation->z = 45;
    EXPECT_EQ(rolled.matrix(), PelmoCamera().matrix());
}

TEST(PelmoObjectTest, TextIsTheModelTextThenScaleRotationAndPosition)
{
    auto model = PelmoTests::readModel(PelmoTests::fixtureText("cube.pelmomodel"));
    PelmoObject object(model);
    *object.scale = PelmoVector(2, 2, 2);
    *object.rotation = PelmoVector(0, 0.5f, 0);
    *object.position = PelmoVector(1, -2, 3);
    EXPECT_EQ(*object.serializeIntoString(), *model->serializeIntoString() + "\n2,2,2\n0,0.5,0\n1,-2,3\n");
    // Without a model its text is empty, but the line break after it stays, so the text starts
    // with an empty line.
    EXPECT_EQ(*PelmoCamera().serializeIntoString(), "\n1,1,1\n0,0,0\n0,0,0\n");
}

TEST(PelmoObjectTest, ReadsAnObjectTextWithAOneLineModelText)
{
    auto text = std::make_shared<std::string>("Mesh\n2,2,2\n0,0.5,0\n1,-2,3\n");
    auto object = PelmoObject(nullptr).deserializeFromString(text, std::make_shared<MaterialLibrary>());
    ASSERT_TRUE(object->model);
    EXPECT_TRUE(object->model->meshes.empty());
    EXPECT_EQ(object->scale->x, 2);
    EXPECT_EQ(object->rotation->y, 0.5f);
    EXPECT_EQ(object->position->y, -2);
    EXPECT_EQ(object->position->z, 3);

    auto fromFile = PelmoObject(nullptr).deserializeFromFile(
        std::make_shared<std::string>(PelmoTests::fixturePath("cube.pelmomodel")));
    EXPECT_FALSE(fromFile->model);
    EXPECT_EQ(fromFile->matrix(), glm::mat4(1.0f));
}

} // namespace
