/*
 * Pins down how an objects context tells its delegates about changes: the collection changes
 * first, then the delegates are called one after another in the order they subscribed. Mock
 * delegates look at the context from inside the call to prove that order. Other tests cover what
 * stays silent, such as rejected changes and swapping the collection, and what remains in the
 * collection when a notification fails halfway.
 */
#include "PointerMatchers.h"

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using testing::_;
using testing::InSequence;
using testing::Invoke;
using testing::StrEq;
using testing::StrictMock;
using testing::ThrowsMessage;

namespace {

using VostrelEngineGameToolkitTests::Is;

class MockDelegate : public DrovikObjectContextDelegate {
public:
    MOCK_METHOD(void, objectsContextObjectAdded,
                (std::shared_ptr<DrovikObjectsContext>, std::shared_ptr<VostrelCore::Object>), (override));
    MOCK_METHOD(void, objectsContextObjectUpdate,
                (std::shared_ptr<DrovikObjectsContext>, std::shared_ptr<VostrelCore::Object>), (override));
    MOCK_METHOD(void, objectsContextAllObjectsRemoved, (std::shared_ptr<DrovikObjectsContext>), (override));
    MOCK_METHOD(void, objectsContextObjectRemoved,
                (std::shared_ptr<DrovikObjectsContext>, std::shared_ptr<VostrelCore::Object>), (override));
};

// Sets both identifiers because addObject rejects an object without a class identifier. The two
// are separate strings with equal text.
std::shared_ptr<VostrelCore::Object> identifiedObject(const std::string& identifier)
{
    auto object = std::make_shared<VostrelCore::Object>();
    object->setClassIdentifier(std::make_shared<std::string>(identifier));
    object->setInstanceIdentifier(std::make_shared<std::string>(identifier));
    return object;
}

// googletest builds a new fixture for each test, so subscriptions and objects do not carry over.
// The delegates are strict: a notification without a matching expectation fails the test, which is
// how silence is checked below.
class ObjectsContextTest : public testing::Test {
protected:
    std::shared_ptr<DrovikObjectsContext> context = std::make_shared<DrovikObjectsContext>();
    std::shared_ptr<StrictMock<MockDelegate>> first = std::make_shared<StrictMock<MockDelegate>>();
    std::shared_ptr<StrictMock<MockDelegate>> second = std::make_shared<StrictMock<MockDelegate>>();
    std::shared_ptr<VostrelCore::Object> cube = identifiedObject("cube");
};

TEST_F(ObjectsContextTest, AddNotifiesInSubscriptionOrderAfterTheObjectIsIn)
{
    context->subscribe(first);
    context->subscribe(second);
    // Runs inside the notification, so a size of 1 there proves the object went in before the
    // delegates were told.
    auto seesCubeInside
        = [&](std::shared_ptr<DrovikObjectsContext> notifying, std::shared_ptr<VostrelCore::Object> object) {
              EXPECT_EQ(notifying, context);
              EXPECT_EQ(object, cube);
              EXPECT_EQ(context->size(), 1);
          };
    InSequence order;
    EXPECT_CALL(*first, objectsContextObjectAdded(_, _)).WillOnce(Invoke(seesCubeInside));
    EXPECT_CALL(*second, objectsContextObjectAdded(_, _)).WillOnce(Invoke(seesCubeInside));

    context->addObject(cube);
    EXPECT_EQ(context->objectAtIndex(0), cube);
    EXPECT_EQ(context->objectWithInstanceIdentifier(cube->getInstanceIdentifier()), cube);
}

TEST_F(ObjectsContextTest, InsertPutsTheObjectInPlaceThenNotifiesAnAddition)
{
    auto camera = identifiedObject("camera");
    // Added before subscribing, otherwise the strict delegate would fail on an unexpected
    // notification.
    context->addObject(camera);
    context->subscribe(first);
    EXPECT_CALL(*first, objectsContextObjectAdded(_, Is(cube.get()))).WillOnce(Invoke([&](auto, auto) {
        EXPECT_EQ(context->objectAtIndex(0), cube);
    }));

    // Index 0 pushes the camera from 0 to 1. The delegate gets the same call as for addObject, so
    // it is not told the index.
    context->insertObjectAtIndex(cube, 0);
    EXPECT_EQ(context->objectAtIndex(1), camera);
}

TEST_F(ObjectsContextTest, UpdateNotifiesEvenForAnObjectThatWasNeverAdded)
{
    context->subscribe(first);
    context->subscribe(second);
    InSequence order;
    EXPECT_CALL(*first, objectsContextObjectUpdate(Is(context.get()), cube));
    EXPECT_CALL(*second, objectsContextObjectUpdate(Is(context.get()), cube));

    // Membership is neither required nor created: the collection stays at size 0 while both
    // delegates hear of the object.
    context->updateObject(cube);
    EXPECT_EQ(context->size(), 0);
}

TEST_F(ObjectsContextTest, RemoveTakesTheObjectOutThenNotifies)
{
    auto other = identifiedObject("other");
    context->addObject(cube);
    context->addObject(other);
    context->subscribe(first);
    EXPECT_CALL(*first, objectsContextObjectRemoved(Is(context.get()), cube)).WillOnce(Invoke([&](auto, auto) {
        // Two objects went in, so 1 here means the cube is already gone when the delegate hears of
        // it.
        EXPECT_EQ(context->size(), 1);
    }));

    context->removeObject(cube);
    EXPECT_EQ(context->objectAtIndex(0), other);
}

TEST_F(ObjectsContextTest, RemovingAnObjectThatIsNotThereStillNotifies)
{
    auto other = identifiedObject("other");
    context->addObject(other);
    context->subscribe(first);
    // A delegate can be told of a removal that changed nothing, so it must not assume the object
    // was in the collection.
    EXPECT_CALL(*first, objectsContextObjectRemoved(Is(context.get()), cube));

    context->removeObject(cube);
    EXPECT_EQ(context->size(), 1);
}

TEST_F(ObjectsContextTest, RemoveAllEmptiesThenNotifiesEveryDelegateInOrder)
{
    context->addObject(cube);
    context->subscribe(first);
    context->subscribe(second);
    InSequence order;
    EXPECT_CALL(*first, objectsContextAllObjectsRemoved(Is(context.get()))).WillOnce(Invoke([&](auto) {
        EXPECT_EQ(context->size(), 0);
    }));
    EXPECT_CALL(*second, objectsContextAllObjectsRemoved(Is(context.get())));

    context->removeAllObjects();
}

TEST_F(ObjectsContextTest, ADelegateSubscribedTwiceHearsEverythingTwice)
{
    context->subscribe(first);
    context->subscribe(first);
    // Subscribing does not filter duplicates, so one change reaches the same delegate once per
    // subscription.
    EXPECT_CALL(*first, objectsContextObjectAdded(Is(context.get()), cube)).Times(2);
    EXPECT_CALL(*first, objectsContextObjectUpdate(Is(context.get()), cube)).Times(2);

    context->addObject(cube);
    context->updateObject(cube);
}

TEST_F(ObjectsContextTest, UnsubscribeDropsOnlyThatDelegateAndKeepsTheOrder)
{
    auto third = std::make_shared<StrictMock<MockDelegate>>();
    auto stranger = std::make_shared<StrictMock<MockDelegate>>();
    context->subscribe(first);
    context->subscribe(second);
    context->subscribe(third);
    context->unsubscribe(second);
    // Unsubscribing a delegate that was never subscribed must leave the others in place and not
    // throw.
    context->unsubscribe(stranger);
    InSequence order;
    EXPECT_CALL(*first, objectsContextObjectUpdate(Is(context.get()), cube));
    EXPECT_CALL(*third, objectsContextObjectUpdate(Is(context.get()), cube));

    context->updateObject(cube);
}

TEST_F(ObjectsContextTest, RejectedChangesNotifyNobody)
{
    context->subscribe(first);
    auto unnamed = std::make_shared<VostrelCore::Object>();

    EXPECT_THAT([&] { context->addObject(unnamed); },
                ThrowsMessage<std::runtime_error>(StrEq("Trying to add object with classIdentifier = nullptr")));
    EXPECT_THAT([&] { context->removeObject(nullptr); },
                ThrowsMessage<std::runtime_error>(StrEq("Trying to remove nullptr object")));
    // Null is accepted here without an error; the next addition is what throws. This step comes
    // last because the context has no collection after it.
    context->setObjects(nullptr);
    EXPECT_THAT([&] { context->addObject(cube); }, ThrowsMessage<std::runtime_error>(StrEq("objects object is null")));
}

TEST_F(ObjectsContextTest, AThrowingDelegateStopsTheWalkButTheChangeStays)
{
    context->subscribe(first);
    context->subscribe(second);
    // The exception leaves addObject before second is reached, and a call to second would fail
    // because it has no expectation. The cube is not rolled back, so catching the error does not
    // mean the addition failed.
    EXPECT_CALL(*first, objectsContextObjectAdded(_, _)).WillOnce(Invoke([](auto, auto) {
        throw std::runtime_error("renderer failed");
    }));

    EXPECT_THAT([&] { context->addObject(cube); }, ThrowsMessage<std::runtime_error>(StrEq("renderer failed")));
    EXPECT_EQ(context->size(), 1);
}

TEST_F(ObjectsContextTest, SetObjectsSwitchesCollectionsSilently)
{
    context->addObject(cube);
    context->subscribe(first);
    auto collection = std::make_shared<VostrelCore::Objects>();
    auto other = identifiedObject("other");
    collection->addObject(other);
    collection->addObject(identifiedObject("third"));

    // The cube stays behind with the old collection and the strict delegate hears nothing of the
    // swap, so a delegate that mirrors the objects is out of date afterwards.
    context->setObjects(collection);
    EXPECT_EQ(context->size(), 2);
    EXPECT_EQ(context->objectAtIndex(0), other);
    EXPECT_EQ(context->objectWithInstanceIdentifier(cube->getInstanceIdentifier()), nullptr);
}

TEST_F(ObjectsContextTest, IndexesOutsideTheCollectionGiveNull)
{
    context->addObject(cube);
    EXPECT_EQ(context->objectAtIndex(-1), nullptr);
    EXPECT_EQ(context->objectAtIndex(1), nullptr);
}

// The notification passes a shared_ptr to the context itself, which a context on the stack cannot
// provide. It throws even with no delegate subscribed, and the cube is already in by then, so the
// size is 1.
TEST(ObjectsContextOwnershipTest, AContextWithoutASharedOwnerFailsToNotifyAfterTheChange)
{
    DrovikObjectsContext context;
    auto cube = identifiedObject("cube");
    EXPECT_THROW(context.addObject(cube), std::bad_weak_ptr);
    EXPECT_EQ(context.size(), 1);
}

} // namespace
