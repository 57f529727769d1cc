// A collection looks through its additions while it has had few of them and keeps maps once it has had
// more. Whatever runs, a collection that grows past that point and one that kept maps from the start must
// answer every question alike.

#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>
#include <VoxmereTesting/ErrorMessage.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using VostrelCore::Object;
using VostrelCore::Objects;
using VoxmereTesting::messageOf;

namespace {

const std::vector<std::string> classes = { "Cube", "Light", "Moved" };
// Two of the objects share an instance identifier, so that a later addition replaces an index entry.
const std::vector<std::string> instances = { "a", "b", "c", "d", "a", "f" };

std::shared_ptr<Object> makeObject(std::size_t index)
{
    auto object = std::make_shared<Object>();
    object->setClassIdentifier(std::make_shared<std::string>(classes[index % 2]));
    object->setInstanceIdentifier(std::make_shared<std::string>(instances[index]));
    return object;
}

// Past the point where a collection keeps maps: added and removed again, the fillers leave it empty.
std::shared_ptr<Objects> collectionWithMaps()
{
    auto collection = std::make_shared<Objects>();
    for (int filler = 0; filler < 40; filler++) {
        auto object = std::make_shared<Object>();
        object->setClassIdentifier(std::make_shared<std::string>("Filler"));
        object->setInstanceIdentifier(std::make_shared<std::string>("filler " + std::to_string(filler)));
        collection->addObject(object);
    }
    while (collection->size() > 0) {
        collection->removeObjectAtIndex(0);
    }
    return collection;
}

// What a component lookup on an object with that collection answers.
std::string componentLookup(const std::shared_ptr<Objects>& collection, const std::string& classIdentifier)
{
    Object owner;
    owner.components = collection;
    std::shared_ptr<Object> found;
    const auto message = messageOf([&] { found = owner.getComponent(std::make_shared<std::string>(classIdentifier)); });
    return message == "no exception" ? "found " + found->uuid : message;
}

void expectSameAnswers(const std::shared_ptr<Objects>& growing, const std::shared_ptr<Objects>& withMaps,
                       const std::vector<std::string>& uuids)
{
    ASSERT_EQ(growing->size(), withMaps->size());
    for (int index = 0; index <= growing->size(); index++) {
        EXPECT_EQ(growing->objectAtIndex(index), withMaps->objectAtIndex(index)) << "position " << index;
    }
    for (const auto& uuid : uuids) {
        EXPECT_EQ(growing->objectWithUUID(uuid), withMaps->objectWithUUID(uuid)) << "UUID " << uuid;
    }
    for (const auto& instance : instances) {
        auto identifier = std::make_shared<std::string>(instance);
        EXPECT_EQ(growing->objectWithInstanceIdentifier(identifier), withMaps->objectWithInstanceIdentifier(identifier))
            << "instance " << instance;
    }
    for (const auto& classIdentifier : classes) {
        auto identifier = std::make_shared<std::string>(classIdentifier);
        EXPECT_EQ(growing->objectsWithClassIdentifier(identifier), withMaps->objectsWithClassIdentifier(identifier))
            << "class " << classIdentifier;
        EXPECT_EQ(growing->containsComponentWithIdentifier(identifier),
                  withMaps->containsComponentWithIdentifier(identifier))
            << "class " << classIdentifier;
        EXPECT_EQ(componentLookup(growing, classIdentifier), componentLookup(withMaps, classIdentifier));
    }
}

} // namespace

TEST(ObjectsIndexingTest, AGrowingCollectionAnswersAsOneThatKeptMapsFromTheStart)
{
    std::mt19937 random(13);
    for (int run = 0; run < 300; run++) {
        SCOPED_TRACE("run " + std::to_string(run));
        auto growing = std::make_shared<Objects>();
        auto withMaps = collectionWithMaps();
        std::vector<std::shared_ptr<Object>> pool;
        std::vector<std::string> uuids;
        for (std::size_t index = 0; index < instances.size(); index++) {
            pool.push_back(makeObject(index));
            uuids.push_back(pool.back()->uuid);
        }
        for (int step = 0; step < 60; step++) {
            const std::size_t which = random() % pool.size();
            const auto& object = pool[which];
            const unsigned position = static_cast<unsigned>(random() % (growing->size() + 2));
            switch (random() % 8) {
            case 0:
            case 1:
                growing->addObject(object);
                withMaps->addObject(object);
                break;
            case 2:
                growing->insertObjectAtIndex(object, position);
                withMaps->insertObjectAtIndex(object, position);
                break;
            case 3:
                growing->removeObject(object);
                withMaps->removeObject(object);
                break;
            case 4:
                growing->removeObjectAtIndex(position);
                withMaps->removeObjectAtIndex(position);
                break;
            case 5: {
                auto identifier = std::make_shared<std::string>(classes[random() % classes.size()]);
                growing->removeObjectWithClassIdentifier(identifier);
                withMaps->removeObjectWithClassIdentifier(identifier);
                break;
            }
            case 6:
                // The indexes keep the class the object had when it was added.
                object->setClassIdentifier(std::make_shared<std::string>(classes[random() % classes.size()]));
                break;
            case 7:
                // The test lets go of the object; the collections may still hold it, or nobody does.
                pool[which] = makeObject(which);
                uuids.push_back(pool[which]->uuid);
                break;
            }
            SCOPED_TRACE("step " + std::to_string(step));
            expectSameAnswers(growing, withMaps, uuids);
            if (HasFailure()) {
                return;
            }
        }
        growing->removeAllObjects();
        withMaps->removeAllObjects();
        expectSameAnswers(growing, withMaps, uuids);
    }
}
