/*
 * Checks a map that files objects into cells, keyed by text made from two whole coordinates, and
 * records the cell of a filed object under its uuid. A typical test places an object, passes it to
 * handleObject, moves it through its position component and passes it in again. It then compares
 * the two public tables, tileIndexToObjects and uuidToTileIndex, which have to agree even after a
 * call that throws. The fixture gives every test a new map, so no test depends on what another has
 * filed.
 */
#include <VostrelEngineGameToolkit/DrovikFactory.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>
#include <VostrelEngineGameToolkit/ObjectsMap.h>
#include <VoxmereTesting/Text.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

using testing::StrEq;
using testing::ThrowsMessage;
using VostrelEngine::GameToolkit::Factory;
using VostrelEngine::GameToolkit::ObjectsMap;

namespace {

using VoxmereTesting::text;

// Objects made here share the instance identifier "object", so the tests tell them apart by
// pointer and uuid. The class identifier can be chosen because "On screen text" is treated
// differently from the rest.
std::shared_ptr<VostrelCore::Object> objectAt(float x, float y, float z, const char* classIdentifier = "Cube")
{
    return Factory::makeObject(text(classIdentifier), text("object"), x, y, z, 1, 1, 1, 0, 0, 0).sharedPointer();
}

// Writes into the object's own position component, so the object really moves. The map is not
// told: its tables keep the old cell until handleObject is called again. The height y is left
// alone because it has no part in the key.
void moveTo(const std::shared_ptr<VostrelCore::Object>& object, float x, float z)
{
    auto position = DrovikUtils::getObjectPosition(object);
    position->x = x;
    position->z = z;
}

class ObjectsMapTest : public testing::Test {
protected:
    ObjectsMap map;
};

TEST_F(ObjectsMapTest, CellKeysAreXMinusY)
{
    struct KeyCase {
        int x, y;
        const char* key;
    };
    // The minus in a key is a separator, not a subtraction. A negative number keeps its own sign
    // as well, so 0 and -1 give "0--1".
    for (auto [x, y, key] : { KeyCase { 3, 4, "3-4" }, KeyCase { -2, 7, "-2-7" }, KeyCase { 0, -1, "0--1" },
                              KeyCase { INT_MIN, INT_MAX, "-2147483648-2147483647" } }) {
        EXPECT_EQ(map.tileIndexAtXY(x, y), key);
    }
}

TEST_F(ObjectsMapTest, FilesAnObjectUnderTheTruncatedXAndZOfItsPosition)
{
    // Truncation goes towards zero: 2.9 becomes 2 and -0.5 becomes 0, where rounding down would
    // give "2--1". The height of 100 would show up in the key if y were used by mistake.
    auto object = objectAt(2.9f, 100, -0.5f);

    map.handleObject(object);

    ASSERT_EQ(map.tileIndexToObjects.size(), 1u);
    ASSERT_EQ(map.tileIndexToObjects.count("2-0"), 1u);
    auto cell = map.objectsAtXY(2, 0);
    EXPECT_EQ(cell, map.tileIndexToObjects["2-0"]) << "the map's own collection";
    ASSERT_EQ(cell->size(), 1);
    EXPECT_EQ(cell->objectAtIndex(0), object);
    EXPECT_EQ(map.uuidToTileIndex[object->uuid], "2-0");
    // Asks with the height in place of z. A cell that was not filled is reported as null, not as
    // an empty collection, so callers have to test for it.
    EXPECT_EQ(map.objectsAtXY(2, 100), nullptr);
}

TEST_F(ObjectsMapTest, HandlingAnUnmovedObjectAgainChangesNothing)
{
    auto object = objectAt(1, 0, 1);
    map.handleObject(object);
    // The key is "1-1" both times, so a second entry in the cell would mean that the unchanged key
    // was not noticed.
    map.handleObject(object);

    EXPECT_EQ(map.objectsAtXY(1, 1)->size(), 1);
}

TEST_F(ObjectsMapTest, AMovedObjectIsReFiledAndItsEmptyCellDropped)
{
    auto object = objectAt(1, 0, 1);
    map.handleObject(object);
    moveTo(object, 5, 1);

    map.handleObject(object);

    // The table is checked directly as well, because a null lookup alone would not tell a dropped
    // cell from an entry left behind with nothing in it.
    EXPECT_EQ(map.tileIndexToObjects.count("1-1"), 0u);
    EXPECT_EQ(map.objectsAtXY(1, 1), nullptr);
    ASSERT_NE(map.objectsAtXY(5, 1), nullptr);
    EXPECT_EQ(map.objectsAtXY(5, 1)->objectAtIndex(0), object);
    EXPECT_EQ(map.uuidToTileIndex[object->uuid], "5-1");
}

TEST_F(ObjectsMapTest, ACellKeepsItsOtherObjectsWhenOneLeaves)
{
    auto leaving = objectAt(1, 0, 1, "Cube");
    // Truncates to 1 and 1, so both objects start in cell "1-1" although their positions differ.
    auto staying = objectAt(1.5f, 3, 1.5f, "Tree");
    map.handleObject(leaving);
    map.handleObject(staying);
    moveTo(leaving, -3, -1);

    map.handleObject(leaving);

    ASSERT_NE(map.objectsAtXY(1, 1), nullptr);
    EXPECT_EQ(map.objectsAtXY(1, 1)->size(), 1);
    EXPECT_EQ(map.objectsAtXY(1, 1)->objectAtIndex(0), staying);
    EXPECT_EQ(map.objectsAtXY(-3, -1)->objectAtIndex(0), leaving);
}

TEST_F(ObjectsMapTest, OnScreenTextIsNeverFiled)
{
    map.handleObject(DrovikFactory::makeOnScreenText(text("score"), 0.5f, 0.5f)); // has no "Position" at all
    // This one does have a position and still stays out, so the class identifier decides. It has
    // to be looked at before the position, or the text above would throw.
    map.handleObject(objectAt(1, 1, 1, "On screen text"));

    EXPECT_TRUE(map.tileIndexToObjects.empty());
    EXPECT_TRUE(map.uuidToTileIndex.empty());
}

TEST_F(ObjectsMapTest, RemovingForgetsTheObjectAndDropsItsEmptyCell)
{
    auto object = objectAt(4, 0, 4);
    auto other = objectAt(9, 0, 9);
    map.handleObject(object);
    map.handleObject(other);

    map.removeObject(object);
    // The second removal finds no record for the uuid and has to pass quietly. The third object
    // stands exactly where "other" does but has a uuid of its own, so removal must go by the
    // record and not by the position, or cell "9-9" would suffer.
    map.removeObject(object);
    map.removeObject(objectAt(9, 0, 9)); // never handled

    EXPECT_EQ(map.objectsAtXY(4, 4), nullptr);
    EXPECT_EQ(map.uuidToTileIndex.count(object->uuid), 0u);
    EXPECT_EQ(map.objectsAtXY(9, 9)->size(), 1);

    map.removeAllObjects();
    EXPECT_TRUE(map.tileIndexToObjects.empty());
    EXPECT_TRUE(map.uuidToTileIndex.empty());
}

TEST_F(ObjectsMapTest, RemovingFromACellWithoutObjectsLeavesItAlone)
{
    // Names a cell directly, bypassing the uuid record. Looking for the cell must not create it.
    map.removeObjectAtTileIndex(objectAt(0, 0, 0), "0-0");

    EXPECT_TRUE(map.tileIndexToObjects.empty());
}

TEST_F(ObjectsMapTest, NullObjectsAreRejected)
{
    EXPECT_THAT([&] { map.handleObject(nullptr); },
                ThrowsMessage<std::logic_error>(StrEq("ObjectsMap: trying to handle nullptr object.")));
    EXPECT_THAT([&] { map.removeObject(nullptr); },
                ThrowsMessage<std::logic_error>(StrEq("ObjectsMap: trying to remove nullptr object.")));
}

TEST_F(ObjectsMapTest, AnObjectWithoutPositionThrowsTheGetComponentError)
{
    auto object = std::make_shared<VostrelCore::Object>();
    // Both identifiers are set, so the missing position is the one thing that can stop the filing.
    // It has to stop it before the uuid is recorded.
    object->setClassIdentifier(text("Cube"));
    object->setInstanceIdentifier(text("cube"));

    EXPECT_THAT([&] { map.handleObject(object); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Object::getComponent - there is no component with class identifier: Position")));
    EXPECT_TRUE(map.uuidToTileIndex.empty());
}

TEST_F(ObjectsMapTest, AnObjectThatCannotBeAddedIsNotRecorded)
{
    // The position is valid and gives "2-2", so the failure comes from adding the object to its
    // cell. Neither that cell nor a uuid record may remain, or the tables would name an object
    // that is not filed.
    auto object = Factory::makeObject(nullptr, nullptr, 2, 0, 2, 1, 1, 1, 0, 0, 0).sharedPointer();

    EXPECT_THAT([&] { map.handleObject(object); },
                ThrowsMessage<std::runtime_error>(StrEq("Trying to add object with classIdentifier = nullptr")));
    EXPECT_TRUE(map.uuidToTileIndex.empty());
    EXPECT_TRUE(map.tileIndexToObjects.empty()) << "no empty cell is left behind";

    // Once it has identifiers it can be filed.
    object->setClassIdentifier(text("Cube"));
    object->setInstanceIdentifier(text("cube"));
    map.handleObject(object);
    ASSERT_NE(map.objectsAtXY(2, 2), nullptr);
    EXPECT_EQ(map.objectsAtXY(2, 2)->objectAtIndex(0), object);
}

TEST_F(ObjectsMapTest, AFailedReFilingKeepsTheObjectInItsOldCell)
{
    auto object = objectAt(1, 0, 1);
    map.handleObject(object);
    // Without an identifier the object can no longer be added to a cell, so the move from "1-1" to
    // "6-6" fails halfway. It has to take place completely or not at all: if the old cell gave the
    // object up and nothing put it back, the object would be lost to the map.
    object->setInstanceIdentifier(nullptr);
    moveTo(object, 6, 6);

    EXPECT_THAT([&] { map.handleObject(object); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Trying to add object with instanceIdentifier = nullptr; With class identifier: Cube")));
    EXPECT_EQ(map.uuidToTileIndex[object->uuid], "1-1");
    ASSERT_NE(map.objectsAtXY(1, 1), nullptr);
    EXPECT_EQ(map.objectsAtXY(1, 1)->objectAtIndex(0), object);
    EXPECT_EQ(map.objectsAtXY(6, 6), nullptr);
}

} // namespace
