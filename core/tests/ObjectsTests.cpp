/*
 * Pins down how a collection answers by position, UUID, instance identifier and class identifier,
 * and how objects behave with the component collection they carry. Cases build objects with
 * makeObject, add them to a local collection, remove or insert some, and then ask by several keys,
 * because a removal does not affect every index alike. Error cases compare the thrown text through
 * messageOf. The two death tests run their statement in a child process and check its exit code
 * and output.
 */
#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/Text.h>

#include <gtest/gtest.h>

#include <unistd.h>

using VostrelCore::Object;
using VostrelCore::Objects;
using VoxmereTesting::messageOf;

namespace {

using VoxmereTesting::text;

// Sets both identifiers, because a collection refuses an object that lacks either one.
std::shared_ptr<Object> makeObject(const char* classIdentifier, const char* instanceIdentifier)
{
    auto object = std::make_shared<Object>();
    object->setClassIdentifier(text(classIdentifier));
    object->setInstanceIdentifier(text(instanceIdentifier));
    return object;
}

} // namespace

TEST(ObjectTest, UuidsCountFromOneAcrossEveryKindOfObject)
{
    // Each test runs in its own process, so this is the process's first object.
    Object first;
    Object second;
    EXPECT_EQ(first.uuid, "1");
    EXPECT_EQ(second.uuid, "2");
    // The component collection of an object is not an object, so it takes no number.
    EXPECT_EQ(Object().uuid, "3");
}

TEST(ObjectTest, StartsWithoutIdentifiersAndWithEmptyComponents)
{
    Object object;
    EXPECT_EQ(object.getClassIdentifier(), nullptr);
    EXPECT_EQ(object.getInstanceIdentifier(), nullptr);
    ASSERT_NE(object.components, nullptr);
    EXPECT_EQ(object.components->size(), 0);
}

TEST(ObjectTest, GettersHandOutTheStoredStringItself)
{
    Object object;
    auto identifier = text("Cube");
    object.setClassIdentifier(identifier);
    // Compares the raw addresses, so a setter or getter that copied the string would fail even
    // with equal text.
    EXPECT_EQ(object.getClassIdentifier().get(), identifier.get());
}

TEST(ObjectsTest, AddRejectsMissingIdentifiersAndChangesNothing)
{
    Objects objects;
    auto withoutClass = std::make_shared<Object>();
    withoutClass->setInstanceIdentifier(text("a"));
    EXPECT_EQ(messageOf([&] { objects.addObject(withoutClass); }),
              "Trying to add object with classIdentifier = nullptr");

    // With the class set, the check gets as far as the instance identifier, and the message can
    // name the class to help find the culprit.
    auto withoutInstance = std::make_shared<Object>();
    withoutInstance->setClassIdentifier(text("Cube"));
    EXPECT_EQ(messageOf([&] { objects.addObject(withoutInstance); }),
              "Trying to add object with instanceIdentifier = nullptr; With class identifier: Cube");

    // A rejected object must leave no trace, so the UUID and class lookups are asked as well as
    // the size.
    EXPECT_EQ(objects.size(), 0);
    EXPECT_EQ(objects.objectWithUUID(withoutClass->uuid), nullptr);
    EXPECT_EQ(objects.objectWithUUID(withoutInstance->uuid), nullptr);
    EXPECT_FALSE(objects.containsComponentWithIdentifier(text("Cube")));
}

TEST(ObjectsTest, IndexesFindObjectsByEveryKey)
{
    Objects objects;
    auto first = makeObject("Cube", "a");
    auto second = makeObject("Cube", "b");
    auto camera = makeObject("Camera", "c");
    objects.addObject(first);
    objects.addObject(second);
    objects.addObject(camera);

    EXPECT_EQ(objects.size(), 3);
    EXPECT_EQ(objects.objectAtIndex(0), first);
    EXPECT_EQ(objects.objectAtIndex(2), camera);
    // With three entries, position 3 is one past the last and gives null rather than an error.
    EXPECT_EQ(objects.objectAtIndex(3), nullptr);
    EXPECT_EQ(objects.objectWithUUID(second->uuid), second);
    EXPECT_EQ(objects.objectWithUUID("no such uuid"), nullptr);
    EXPECT_EQ(objects.objectWithInstanceIdentifier(text("c")), camera);
    EXPECT_EQ(objects.objectWithInstanceIdentifier(text("z")), nullptr);
    // Objects of one class come back in the order they were added.
    EXPECT_EQ(objects.objectsWithClassIdentifier(text("Cube")),
              (std::vector<std::shared_ptr<Object>> { first, second }));
    // Identifiers match by exact text, so "cube" does not find "Cube".
    EXPECT_TRUE(objects.objectsWithClassIdentifier(text("cube")).empty());
    EXPECT_TRUE(objects.containsComponentWithIdentifier(text("Camera")));
}

TEST(ObjectsTest, IndexesKeepTheIdentifiersAnObjectHadWhenAdded)
{
    Objects objects;
    auto object = makeObject("Cube", "a");
    objects.addObject(object);
    // The setters change the object alone and the collection keeps its old keys. Whoever renames
    // an object after adding it still finds it there under the former name, and not under the new
    // one.
    object->setInstanceIdentifier(text("renamed"));
    object->setClassIdentifier(text("Sphere"));

    EXPECT_EQ(objects.objectWithInstanceIdentifier(text("a")), object);
    EXPECT_EQ(objects.objectWithInstanceIdentifier(text("renamed")), nullptr);
    EXPECT_TRUE(objects.containsComponentWithIdentifier(text("Cube")));
    EXPECT_FALSE(objects.containsComponentWithIdentifier(text("Sphere")));
}

TEST(ObjectsTest, AddingTwiceListsTwiceAndRemoveTakesOnlyTheFirst)
{
    Objects objects;
    auto twice = makeObject("Cube", "a");
    auto other = makeObject("Camera", "b");
    objects.addObject(twice);
    objects.addObject(other);
    objects.addObject(twice);
    ASSERT_EQ(objects.size(), 3);

    // The entries are twice, other, twice. Taking out the first match moves other to position 0
    // and leaves the second listing of twice at position 1.
    objects.removeObject(twice);
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects.objectAtIndex(0), other);
    EXPECT_EQ(objects.objectAtIndex(1), twice);
}

TEST(ObjectsTest, RemovingOneObjectErasesItsWholeClassEntryButKeepsTheOtherIndexes)
{
    Objects objects;
    auto first = makeObject("Cube", "a");
    auto second = makeObject("Cube", "b");
    objects.addObject(first);
    objects.addObject(second);

    objects.removeObject(first);

    EXPECT_EQ(objects.size(), 1);
    EXPECT_EQ(objects.objectAtIndex(0), second);
    // Although second is still listed at position 0, the class lookup no longer finds it, so
    // position and class can give different answers after a removal.
    EXPECT_FALSE(objects.containsComponentWithIdentifier(text("Cube")));
    EXPECT_TRUE(objects.objectsWithClassIdentifier(text("Cube")).empty());
    // This test still holds first, and the UUID and instance lookups go on answering for it after
    // its removal.
    EXPECT_EQ(objects.objectWithUUID(first->uuid), first);
    EXPECT_EQ(objects.objectWithInstanceIdentifier(text("a")), first);

    // Emptying the collection goes further than removing one object: the UUID and instance lookups
    // give null too, although the test still holds both objects.
    objects.removeAllObjects();
    EXPECT_EQ(objects.size(), 0);
    EXPECT_EQ(objects.objectWithUUID(first->uuid), nullptr);
    EXPECT_EQ(objects.objectWithInstanceIdentifier(text("b")), nullptr);
}

TEST(ObjectsTest, RemoveByIndexAndByClassIdentifier)
{
    Objects objects;
    auto cube = makeObject("Cube", "a");
    auto camera = makeObject("Camera", "b");
    auto light = makeObject("Light", "c");
    objects.addObject(cube);
    objects.addObject(camera);
    objects.addObject(light);

    // The size is one past the last valid position, and a removal there is ignored.
    objects.removeObjectAtIndex(objects.size());
    EXPECT_EQ(objects.size(), 3);

    // Takes camera out of cube, camera, light, so light moves from position 2 to 1.
    objects.removeObjectAtIndex(1);
    EXPECT_EQ(objects.size(), 2);
    EXPECT_EQ(objects.objectAtIndex(1), light);
    EXPECT_FALSE(objects.containsComponentWithIdentifier(text("Camera")));

    // A class without entries is no error and leaves the collection as it was.
    objects.removeObjectWithClassIdentifier(text("Nothing"));
    EXPECT_EQ(objects.size(), 2);
    objects.removeObjectWithClassIdentifier(text("Light"));
    EXPECT_EQ(objects.size(), 1);
    EXPECT_EQ(objects.objectAtIndex(0), cube);
}

TEST(ObjectsTest, InsertingTakesThePositionAndKeepsRemovalByObjectRight)
{
    Objects objects;
    auto a = makeObject("Cube", "a");
    auto b = makeObject("Cube", "b");
    auto c = makeObject("Cube", "c");
    objects.addObject(a);
    objects.addObject(b);
    objects.removeObject(a);
    // Into the gap-free order: b, then a back in front of it, c past the end.
    objects.insertObjectAtIndex(a, 0);
    // Position 7 lies beyond the two entries, so c is appended at position 2 instead of being
    // refused.
    objects.insertObjectAtIndex(c, 7);
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects.objectAtIndex(0), a);
    EXPECT_EQ(objects.objectAtIndex(1), b);
    EXPECT_EQ(objects.objectAtIndex(2), c);
    EXPECT_EQ(objects.objectWithInstanceIdentifier(text("c")), c);
    // This object lacks both identifiers and the error names the class, so that check comes first.
    // The size of 2 after the next removal shows that the failed insertion added nothing.
    EXPECT_EQ(messageOf([&] { objects.insertObjectAtIndex(std::make_shared<Object>(), 0); }),
              "Trying to add object with classIdentifier = nullptr");

    // Inserting a in front moved b from position 0 to 1. Removal by object has to follow that
    // shift, or it would take out the wrong entry.
    objects.removeObject(b);
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects.objectAtIndex(0), a);
    EXPECT_EQ(objects.objectAtIndex(1), c);
}

TEST(ObjectsTest, RemovingAnAbsentObjectChangesNothingAndNullIsAnError)
{
    Objects objects;
    auto cube = makeObject("Cube", "a");
    objects.addObject(cube);
    // A different object with equal identifiers: it matches no entry, so removal goes by identity,
    // and the class entry of the real cube survives the attempt.
    objects.removeObject(makeObject("Cube", "a"));
    EXPECT_EQ(objects.size(), 1);
    EXPECT_TRUE(objects.containsComponentWithIdentifier(text("Cube")));
    EXPECT_EQ(messageOf([&] { objects.removeObject(nullptr); }), "Trying to remove nullptr object");
}

TEST(ObjectsTest, SecondObjectUnderAnInstanceIdentifierReplacesTheIndexEntry)
{
    Objects objects;
    auto first = makeObject("Cube", "same");
    auto second = makeObject("Cube", "same");
    objects.addObject(first);
    objects.addObject(second);
    // An instance identifier leads to one object, the last one added under it, while both stay in
    // the list.
    EXPECT_EQ(objects.objectWithInstanceIdentifier(text("same")), second);
    EXPECT_EQ(objects.size(), 2);
}

TEST(ObjectsTest, CopySharesObjectsButNotTheCollection)
{
    auto source = std::make_shared<Objects>();
    auto cube = makeObject("Cube", "a");
    auto camera = makeObject("Camera", "b");
    source->addObject(cube);
    source->addObject(camera);

    auto copy = source->copy();
    ASSERT_EQ(copy->size(), 2);
    EXPECT_EQ(copy->objectAtIndex(0), cube);
    EXPECT_EQ(copy->objectAtIndex(1), camera);

    // Changing the copy by a removal and an addition must leave the source's list and its class
    // index alone; only the objects themselves are shared.
    copy->removeObject(cube);
    copy->addObject(makeObject("Light", "c"));
    EXPECT_EQ(source->size(), 2);
    EXPECT_TRUE(source->containsComponentWithIdentifier(text("Cube")));
    EXPECT_FALSE(source->containsComponentWithIdentifier(text("Light")));
}

TEST(ObjectComponentsTest, GetComponentFindsExactlyOne)
{
    Object object;
    auto position = makeObject("Position", "Position");
    object.addComponent(position);
    EXPECT_EQ(object.getComponent(text("Position")), position);
    EXPECT_TRUE(object.containsComponentWithIdentifier(text("Position")));

    EXPECT_EQ(messageOf([&] { object.getComponent(text("Scale")); }),
              "Object::getComponent - there is no component with class identifier: Scale");

    // A second component of the same class is accepted when added; the ambiguity is reported only
    // when getComponent has to choose one.
    object.addComponent(makeObject("Position", "Position"));
    EXPECT_EQ(
        messageOf([&] { object.getComponent(text("Position")); }),
        "Object::getComponent - trying to get component from many components with same class identifier: Position");
}

TEST(ObjectComponentsTest, RemoveComponent)
{
    Object object;
    object.addComponent(makeObject("Scale", "Scale"));
    // Removing a class that is not there is ignored, whereas getComponent throws for it.
    object.removeComponent(text("Position"));
    EXPECT_EQ(object.components->size(), 1);

    object.removeComponent(text("Scale"));
    EXPECT_FALSE(object.containsComponentWithIdentifier(text("Scale")));
    EXPECT_EQ(messageOf([&] { object.getComponent(text("Scale")); }),
              "Object::getComponent - there is no component with class identifier: Scale");
}

TEST(ObjectComponentsTest, AddComponentPassesCollectionErrorsThrough)
{
    Object object;
    auto unnamed = std::make_shared<Object>();
    // The collection's own message arrives unchanged, with nothing about components added to it.
    EXPECT_EQ(messageOf([&] { object.addComponent(unnamed); }), "Trying to add object with classIdentifier = nullptr");
}

TEST(ObjectComponentsDeathTest, AddingANullComponentEndsTheProcess)
{
    Object object;
    // The statement runs in a child process, since the exit would otherwise end the test run
    // itself. The pattern is matched against standard error only, so dup2 first points standard
    // output there and text written to either stream is seen.
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            object.addComponent(nullptr);
        },
        testing::ExitedWithCode(1), "Trying to add empty object\\.\\.\\. about");
}

TEST(ObjectComponentsDeathTest, AddingToAnObjectWithoutComponentsEndsTheProcess)
{
    Object object;
    // An object starts with a collection, so the case has to take it away by hand. The component
    // added below is complete, which leaves the missing collection as the only reason to exit.
    object.components = nullptr;
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            object.addComponent(makeObject("Scale", "Scale"));
        },
        testing::ExitedWithCode(1), "Trying to insert component into empty object\\.\\.\\. about");
}
