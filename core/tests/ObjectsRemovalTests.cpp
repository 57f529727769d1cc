// Removals leave gaps that the operations going by position close; whatever mix of removals and
// positional operations runs, the collection must read as if every removal had closed its gap at once.

#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using VostrelCore::Object;
using VostrelCore::Objects;

namespace {

// One scripted scenario: the steps run in order on an empty collection, and the entries left over
// are compared as a string of one-letter names.
struct RemovalCase {
    const char* name;
    // Steps, separated by spaces: "+a" adds object a (class "Cube", b's class is "Light"), "-a" removes it
    // with removeObject, "#1" calls removeObjectAtIndex(1), "=Light" removeObjectWithClassIdentifier, and
    // "?2b" checks that objectAtIndex(2) is b.
    const char* steps;
    // The instance identifiers of the entries afterwards, in order.
    const char* expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// its reports instead of the bytes of the struct.
void PrintTo(const RemovalCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class ObjectsRemovalTest : public testing::TestWithParam<RemovalCase> {
protected:
    // Creates the object on first use, even if that use is a removal: in "+a +c -d" the d is made
    // but never added, which is how a case removes something absent.
    std::shared_ptr<Object> object(char name)
    {
        // A reference to the map's slot, so the assignment below also stores the new object for
        // later steps.
        auto& object = objects[name];
        if (!object) {
            object = std::make_shared<Object>();
            object->setClassIdentifier(std::make_shared<std::string>(name == 'b' ? "Light" : "Cube"));
            object->setInstanceIdentifier(std::make_shared<std::string>(1, name));
        }
        return object;
    }

    // Reads by position, so it belongs after the last step; called between steps it could close
    // the gaps a case wants to keep open.
    std::string entries(Objects& collection)
    {
        std::string names;
        for (int index = 0; index < collection.size(); index++) {
            names += *collection.objectAtIndex(unsigned(index))->getInstanceIdentifier();
        }
        return names;
    }

    // One object per letter for the whole case, so "+a -a +a" adds the very same object again and
    // not a lookalike.
    std::map<char, std::shared_ptr<Object>> objects;
};

TEST_P(ObjectsRemovalTest, ReadsAsIfEveryRemovalHadClosedItsGap)
{
    Objects collection;
    std::string steps = GetParam().steps;
    for (size_t start = 0; start < steps.size();) {
        // After the last step find gives npos, which min turns into the length. For "+a +b" the
        // first round has end 2 and moves start to 3; the second has end 5 and moves start to 6,
        // past the length of 5, which ends the loop.
        size_t end = std::min(steps.find(' ', start), steps.size());
        const std::string step = steps.substr(start, end - start);
        start = end + 1;
        SCOPED_TRACE(step);
        switch (step[0]) {
        case '+':
            collection.addObject(object(step[1]));
            break;
        case '-':
            collection.removeObject(object(step[1]));
            break;
        case '#':
            collection.removeObjectAtIndex(unsigned(std::stoi(step.substr(1))));
            break;
        case '=':
            collection.removeObjectWithClassIdentifier(std::make_shared<std::string>(step.substr(1)));
            break;
        case '?':
            // Position and name are one character each: "?2b" gives '2' - '0' = 2 and b, so a
            // script can check positions 0 to 9 only.
            EXPECT_EQ(collection.objectAtIndex(unsigned(step[1] - '0')), object(step[2]));
            break;
        default:
            FAIL() << "unknown step";
        }
    }
    EXPECT_EQ(entries(collection), GetParam().expected);
    EXPECT_EQ(entries(*collection.copy()), GetParam().expected);
}

// Two cases traced: in PositionsCountOnlyTheEntriesLeft, abcde without a and c is bde, so #1 takes
// d, not b, and leaves e at position 1. In TwiceAddedAroundAPositionalRemoval, aca loses its first
// a to #0, and -a must then find the second one, leaving c. The last argument turns the names into
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Steps, ObjectsRemovalTest,
                         testing::Values(RemovalCase { "RemovalsInTheMiddle", "+a +b +c +d +e -b -d", "ace" },
                                         RemovalCase { "NewestFirst", "+a +b +c +d -d -c -b", "a" },
                                         RemovalCase { "AddingAfterRemovals", "+a +b +c -a -b +d +e ?1d -e", "cd" },
                                         RemovalCase { "PositionsCountOnlyTheEntriesLeft",
                                                       "+a +b +c +d +e -a -c #1 ?1e", "be" },
                                         RemovalCase { "ByClassAfterAGap", "+a +c +b +d -a =Light", "cd" },
                                         RemovalCase { "TwiceAddedGoesFirstPositionFirst", "+a +c +a +d -a", "cad" },
                                         RemovalCase { "TwiceAddedGoesWithTwoRemovals", "+a +c +a +d -a -a -a", "cd" },
                                         RemovalCase { "TwiceAddedAroundAPositionalRemoval", "+a +c +a #0 -a", "c" },
                                         RemovalCase { "RemovedAndAddedAgain", "+a +c -a +a -c +c", "ac" },
                                         RemovalCase { "RemovingWhatIsNotThereChangesNothing", "+a +c -d -a -a", "c" },
                                         RemovalCase { "EveryEntry", "+a +b +c -c -a #0 -b +d", "d" }),
                         [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

TEST(ObjectsRemovalTest, ARemovedObjectStaysIndexedWhileHeldAndIsFreedWhenNobodyHoldsIt)
{
    Objects collection;
    auto cube = std::make_shared<Object>();
    cube->setClassIdentifier(std::make_shared<std::string>("Cube"));
    cube->setInstanceIdentifier(std::make_shared<std::string>("a"));
    auto component = std::make_shared<Object>();
    component->setClassIdentifier(std::make_shared<std::string>("Surface"));
    component->setInstanceIdentifier(std::make_shared<std::string>("a"));
    cube->addComponent(component);
    // The weak pointer watches without owning. Once the local handle is reset, the cube alone
    // keeps the component alive, so its expiry later proves that the cube was really destroyed.
    std::weak_ptr<Object> released = component;
    component.reset();
    collection.addObject(cube);

    collection.removeObject(cube);

    // The removed cube can still be looked up below, yet the count of 1 shows that the collection
    // no longer owns a share of it.
    EXPECT_EQ(cube.use_count(), 1) << "only this test holds it";
    EXPECT_EQ(collection.objectWithUUID(cube->uuid), cube);
    EXPECT_EQ(collection.objectWithInstanceIdentifier(std::make_shared<std::string>("a")), cube);
    // Unlike the UUID and the instance identifier, the class is forgotten on removal even while
    // the object lives.
    EXPECT_FALSE(collection.containsComponentWithIdentifier(std::make_shared<std::string>("Cube")));

    // Copied first, because the string goes away with the cube.
    const auto uuid = cube->uuid;
    cube.reset();
    EXPECT_TRUE(released.expired()) << "the cube's components go with it";
    EXPECT_EQ(collection.objectWithUUID(uuid), nullptr);
    EXPECT_EQ(collection.objectWithInstanceIdentifier(std::make_shared<std::string>("a")), nullptr);
}

TEST(ObjectsRemovalTest, ManyRemovalsKeepEveryObjectStillHeldFindable)
{
    Objects collection;
    std::vector<std::shared_ptr<Object>> held;
    for (int round = 0; round < 1000; round++) {
        auto object = std::make_shared<Object>();
        object->setClassIdentifier(std::make_shared<std::string>("Cube"));
        object->setInstanceIdentifier(std::make_shared<std::string>(std::to_string(round)));
        collection.addObject(object);
        collection.removeObject(object);
        // Keeps the objects of rounds 0, 100 and so on up to 900, ten in all; the other 990 are
        // released when their round ends.
        if (round % 100 == 0) {
            held.push_back(object);
        }
    }
    for (auto& object : held) {
        EXPECT_EQ(collection.objectWithUUID(object->uuid), object);
        EXPECT_EQ(collection.objectWithInstanceIdentifier(object->getInstanceIdentifier()), object);
    }
    EXPECT_EQ(collection.size(), 0);
}

} // namespace
