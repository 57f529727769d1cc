/*
 * Checks helpers that look up a component by its class identifier and hand out the object's own
 * instance, so that writing to the result changes the object. Failures are compared by their whole
 * message, which names the component that is missing or doubled. Other helpers build on such
 * components: they move an object by its rotation and speed, hide it, or tell what kind it is.
 * Path resolution stands apart and is checked against the working directory.
 */
#include <VostrelEngineGameToolkit/DrovikFactory.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>
#include <VoxmereTesting/Text.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <unistd.h>
#include <vector>

using testing::StrEq;
using testing::ThrowsMessage;
using VostrelEngine::GameToolkit::Factory;

namespace {

using VoxmereTesting::text;

// A component that carries no data beyond its two equal identifiers. That is enough for lookups,
// which go by identifier, and for flags, whose mere presence is the information.
std::shared_ptr<VostrelCore::Object> marker(const std::string& identifier)
{
    auto object = std::make_shared<VostrelCore::Object>();
    object->setClassIdentifier(text(identifier));
    object->setInstanceIdentifier(text(identifier));
    return object;
}

// Comes with the position, rotation, scale and brightness that the tests below write to. Tests
// that need one of them missing start from a bare Object instead.
std::shared_ptr<VostrelCore::Object> sceneObject()
{
    return Factory::makeObject(text("Cube"), text("cube"), 0, 0, 0, 1, 1, 1, 0, 0, 0).sharedPointer();
}

std::string currentDirectory()
{
    char buffer[4097];
    // getcwd gives null on failure, which turns into an empty string here. The text is copied into
    // the returned string before the buffer goes out of scope.
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// Pairs a helper with the component name its error must mention. The result of the helper is
// thrown away, since these cases are about the exception.
struct Accessor {
    std::string identifier;
    std::function<void(std::shared_ptr<VostrelCore::Object>)> read;
};

// Several helpers read different parts of the same "Sprite" component, so that name comes up more
// than once. A new accessor needs a line here to be covered by both tests below.
const std::vector<Accessor> accessors = {
    { "Position", [](auto object) { DrovikUtils::getObjectPosition(object); } },
    { "Rotation", [](auto object) { DrovikUtils::getObjectRotation(object); } },
    { "Scale", [](auto object) { DrovikUtils::getObjectScale(object); } },
    { "Brightness", [](auto object) { DrovikUtils::getObjectBrightness(object); } },
    { "Surface Material", [](auto object) { DrovikUtils::getObjectSurfaceMaterial(object); } },
    { "3D Serialized Model", [](auto object) { DrovikUtils::getSerializedModel(object); } },
    { "3D Model", [](auto object) { DrovikUtils::getModelFilePathForObject(object); } },
    { "Text", [](auto object) { DrovikUtils::getText(object); } },
    { "Relative screen position", [](auto object) { DrovikUtils::getObjectRelativeScreenPosition(object); } },
    { "Sprite", [](auto object) { DrovikUtils::getSpritePath(object); } },
    { "Sprite", [](auto object) { DrovikUtils::getCurrentFrame(object); } },
    { "Sprite", [](auto object) { DrovikUtils::getFramesCount(object); } },
    { "Sprite", [](auto object) { DrovikUtils::updateObjectAnimationTick(object); } },
};

TEST(DrovikUtilsTest, EveryAccessorRejectsAMissingComponentByName)
{
    for (const auto& accessor : accessors) {
        auto object = std::make_shared<VostrelCore::Object>();
        EXPECT_THAT([&] { accessor.read(object); },
                    ThrowsMessage<std::runtime_error>(StrEq(
                        "Object::getComponent - there is no component with class identifier: " + accessor.identifier)));
    }
}

TEST(DrovikUtilsTest, EveryAccessorRejectsADoubledComponentByName)
{
    for (const auto& accessor : accessors) {
        auto object = std::make_shared<VostrelCore::Object>();
        object->addComponent(marker(accessor.identifier));
        // Adding a second component with the same identifiers is accepted; the clash is reported
        // when somebody asks for it. The markers are plain objects and not vectors or models, so
        // the count has to be checked before the component is used as its real type.
        object->addComponent(marker(accessor.identifier));
        EXPECT_THAT([&] { accessor.read(object); },
                    ThrowsMessage<std::runtime_error>(
                        StrEq("Object::getComponent - trying to get component from many components with same class "
                              "identifier: "
                              + accessor.identifier)));
    }
}

TEST(DrovikUtilsTest, AccessorsHandOutTheObjectsOwnComponents)
{
    auto object = sceneObject();
    DrovikUtils::getObjectPosition(object)->x = 5;
    DrovikUtils::getObjectRotation(object)->y = 0.5f;
    DrovikUtils::getObjectScale(object)->z = 2;
    DrovikUtils::getObjectBrightness(object)->value = 0.25f;

    // Each value is read through a fresh call. If the helpers handed out copies, the writes above
    // would be lost.
    EXPECT_FLOAT_EQ(DrovikUtils::getObjectPosition(object)->x, 5);
    EXPECT_FLOAT_EQ(DrovikUtils::getObjectRotation(object)->y, 0.5f);
    EXPECT_FLOAT_EQ(DrovikUtils::getObjectScale(object)->z, 2);
    EXPECT_FLOAT_EQ(DrovikUtils::getObjectBrightness(object)->value, 0.25f);
    EXPECT_EQ(DrovikUtils::getObjectPosition(object), object->getComponent(text("Position")));

    auto material = Factory::makeSurfaceMaterial(1, 1);
    // Lookup throws for two components of one class, so finding this one also shows that the scene
    // object had no material before.
    object->addComponent(material);
    EXPECT_EQ(DrovikUtils::getObjectSurfaceMaterial(object), material);
}

TEST(DrovikUtilsTest, ARotationUnderAnotherIdentifierIsNotARotation)
{
    auto object = std::make_shared<VostrelCore::Object>();
    auto rotation = DrovikFactory::makeRotationComponent(0, 1, 0);
    // The component is a genuine rotation, but its identifier now differs from "Rotation" in the
    // case of one letter. Lookup goes by the exact text and not by the type.
    rotation->setClassIdentifier(text("rotation"));
    rotation->setInstanceIdentifier(text("rotation"));
    object->addComponent(rotation);
    EXPECT_THAT([&] { DrovikUtils::getObjectRotation(object); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Object::getComponent - there is no component with class identifier: Rotation")));
}

TEST(DrovikUtilsTest, MoveObjectGoesAlongTheRotationAboutY)
{
    struct Move {
        float angle;
        float expectedX;
        float expectedY;
    };
    // The expected values follow x + speed * cos(angle) and y - speed * sin(angle) with a speed of
    // 2. A quarter turn therefore gives 0 and -2, and a half turn gives -2 and 0. Although the
    // angle is the one about y, it is x and y that change, and z keeps its 7.
    for (auto move :
         { Move { 0, 2, 0 }, Move { static_cast<float>(M_PI / 2), 0, -2 }, Move { static_cast<float>(M_PI), -2, 0 } }) {
        auto object = sceneObject();
        DrovikUtils::getObjectPosition(object)->z = 7;
        DrovikUtils::getObjectRotation(object)->y = move.angle;
        DrovikUtils::setSpeedForObject(2, object);
        DrovikUtils::moveObject(object);
        auto position = DrovikUtils::getObjectPosition(object);
        // The nearest float to a quarter turn is not exact, so its cosine is a tiny number instead
        // of 0. A comparison by float steps would fail there, hence the fixed tolerance.
        EXPECT_NEAR(position->x, move.expectedX, 1e-5) << move.angle;
        EXPECT_NEAR(position->y, move.expectedY, 1e-5) << move.angle;
        EXPECT_FLOAT_EQ(position->z, 7);
    }
}

TEST(DrovikUtilsTest, MoveObjectNeedsASpeed)
{
    auto object = std::make_shared<VostrelCore::Object>();
    object->addComponent(DrovikFactory::makePositionComponent(0, 0, 0));
    // Position and rotation are present so that the lookup gets as far as the speed.
    object->addComponent(DrovikFactory::makeRotationComponent(0, 0, 0));
    EXPECT_THAT([&] { DrovikUtils::moveObject(object); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Object::getComponent - there is no component with class identifier: Speed")));
}

TEST(DrovikUtilsTest, MoveObjectReportsTheFirstMissingOfPositionRotationSpeed)
{
    struct Case {
        bool position;
        bool rotation;
        bool speed;
        const char* reported;
    };
    // The lookups run in the order position, rotation, speed, and the first gap is the one
    // reported: with only a rotation present, it is still "Position". This would not be reliable
    // if the three lookups were arguments of one call, because C++ leaves the order of evaluating
    // arguments open.
    for (auto c : { Case { false, false, false, "Position" }, Case { false, true, false, "Position" },
                    Case { false, false, true, "Position" }, Case { true, false, false, "Rotation" } }) {
        auto object = std::make_shared<VostrelCore::Object>();
        if (c.position) {
            object->addComponent(DrovikFactory::makePositionComponent(0, 0, 0));
        }
        if (c.rotation) {
            object->addComponent(DrovikFactory::makeRotationComponent(0, 0, 0));
        }
        if (c.speed) {
            object->addComponent(DrovikFactory::makeSpeedComponent(1));
        }
        EXPECT_THAT(
            [&] { DrovikUtils::moveObject(object); },
            ThrowsMessage<std::runtime_error>(StrEq(
                std::string("Object::getComponent - there is no component with class identifier: ") + c.reported)))
            << c.position << c.rotation << c.speed;
    }
}

TEST(DrovikUtilsTest, MovingWithAMissingVectorDoesNothing)
{
    auto position = DrovikFactory::makePositionComponent(1, 1, 1);
    auto rotation = DrovikFactory::makeRotationComponent(0, 0, 0);
    auto speed = DrovikFactory::makeSpeedComponent(3);
    // At this level a null vector is skipped silently, unlike a missing component in moveObject,
    // which throws. With angle 0 and speed 3, a move that did happen would take x from 1 to 4. The
    // last call has no position to write to and merely has to return.
    DrovikUtils::movePositionVectorByRotationAndSpeed(position, nullptr, speed);
    DrovikUtils::movePositionVectorByRotationAndSpeed(position, rotation, nullptr);
    DrovikUtils::movePositionVectorByRotationAndSpeed(nullptr, rotation, speed);
    EXPECT_FLOAT_EQ(position->x, 1);
    EXPECT_FLOAT_EQ(position->y, 1);
}

TEST(DrovikUtilsTest, SetSpeedAddsTheComponentOnlyWhenMissing)
{
    auto object = std::make_shared<VostrelCore::Object>();
    DrovikUtils::setSpeedForObject(3, object);
    // Overwrites the existing value, and a negative speed is accepted. Adding a second component
    // instead would make later speed lookups throw.
    DrovikUtils::setSpeedForObject(-4, object);
    auto speeds = object->components->objectsWithClassIdentifier(text("Speed"));
    ASSERT_EQ(speeds.size(), 1u);
    EXPECT_EQ(*speeds[0]->getInstanceIdentifier(), "Speed");
    // The speed is kept in the x of a vector. The cast is unchecked and relies on the "Speed"
    // identifier belonging to a DrovikVector.
    EXPECT_FLOAT_EQ(std::static_pointer_cast<DrovikVector>(speeds[0])->x, -4);
}

TEST(DrovikUtilsTest, MarkerQueriesLookOnlyForTheirComponent)
{
    // Unlike the accessors, these queries answer false for a missing component and do not throw,
    // so they can be asked of any object.
    auto plain = std::make_shared<VostrelCore::Object>();
    EXPECT_FALSE(DrovikUtils::contains3D(plain));
    EXPECT_FALSE(DrovikUtils::isSkyboxObject(plain));
    EXPECT_FALSE(DrovikUtils::isOnScreenObject(plain));

    auto serialized = std::make_shared<VostrelCore::Object>();
    // Either kind of model is enough for contains3D: one held in the object, or one referred to by
    // its file path as below.
    serialized->addComponent(Factory::makeSerializedModel());
    EXPECT_TRUE(DrovikUtils::contains3D(serialized));
    auto model = std::make_shared<VostrelCore::Object>();
    model->addComponent(DrovikFactory::makeModelReferenceComponent(text("cube.pelmomodel")));
    EXPECT_TRUE(DrovikUtils::contains3D(model));

    auto flagged = std::make_shared<VostrelCore::Object>();
    // The two flags are independent and can sit on one object together. Neither of them makes it
    // count as 3D.
    flagged->addComponent(marker("DrovikConstComponentsFlagSkybox"));
    flagged->addComponent(marker("DrovikConstComponentsFlag2D"));
    EXPECT_TRUE(DrovikUtils::isSkyboxObject(flagged));
    EXPECT_TRUE(DrovikUtils::isOnScreenObject(flagged));
    EXPECT_FALSE(DrovikUtils::contains3D(flagged));
}

TEST(DrovikUtilsTest, HidingMarksOnceAndUnhidingRemovesTheMark)
{
    auto object = sceneObject();
    testing::internal::CaptureStdout();
    DrovikUtils::hideObject(object);
    // Hiding again must neither print nor add: the captured text holds the message once. A second
    // mark would make the getComponent call below throw because of the doubled class.
    DrovikUtils::hideObject(object);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "deleted component added\n");
    EXPECT_EQ(object->components->objectsWithClassIdentifier(text("Deleted")).size(), 1u);
    EXPECT_EQ(*object->getComponent(text("Deleted"))->getInstanceIdentifier(), "Deleted");

    DrovikUtils::unhideObject(object);
    EXPECT_FALSE(object->containsComponentWithIdentifier(text("Deleted")));
    // There is no mark left to remove, and the call must not throw or take away anything else. The
    // count of 5 covers the components that remain.
    DrovikUtils::unhideObject(object);
    EXPECT_EQ(object->components->size(), 5);
}

TEST(DrovikUtilsTest, PlatformPathResolvesAgainstTheWorkingDirectory)
{
    const std::string name = "platform-path-probe.txt";
    // The file has to exist, because resolving a missing path throws. The temporary stream is
    // closed at the end of this statement, so the file is in place before the lookup.
    std::ofstream(name) << "probe";
    testing::internal::CaptureStdout();
    auto resolved = DrovikUtils::platformPath(name.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "DrovikUtils: Current path " + currentDirectory() + "\n");
    EXPECT_EQ(*resolved, currentDirectory() + "/" + name);
    std::remove(name.c_str());
}

TEST(DrovikUtilsTest, PlatformPathOfAMissingFileNamesWhatWasResolved)
{
    testing::internal::CaptureStdout();
    EXPECT_THAT(
        [] { DrovikUtils::platformPath("no-such-directory/no-such-file"); },
        ThrowsMessage<std::runtime_error>(StrEq("Cannot resolve path: " + currentDirectory() + "/no-such-directory")));
    // Ends the capture, which had kept the "Current path" line out of the test output. GoogleTest
    // allows one capture of standard output at a time, so leaving it open would break the next
    // test that starts one.
    testing::internal::GetCapturedStdout();
}

TEST(DrovikUtilsTest, AttackActionIsNotImplemented)
{
    // A logic_error, where missing components give a runtime_error. Code that catches the latter
    // to cope with incomplete objects will therefore not swallow this one.
    EXPECT_THAT([] { DrovikUtils::setAttackActionComponentForObject(std::make_shared<VostrelCore::Object>()); },
                ThrowsMessage<std::logic_error>(StrEq("DrovikUtils::setAttackActionComponentForObject unimplemented")));
}

} // namespace
