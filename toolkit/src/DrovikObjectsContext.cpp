/*
 * Wraps an object container and tells subscribers about changes made through it. Adding, inserting
 * and removing change the container first and notify afterwards, so a subscriber that looks at the
 * context sees the new state. Every notification goes through notifyDelegates(), which needs the
 * context to be owned by a shared_ptr. Lookups pass straight to the container.
 */
#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>

DrovikObjectsContext::DrovikObjectsContext()
    : objects(std::make_shared<VostrelCore::Objects>())
{
}

// Swaps the whole container without notifying anyone; subscribers hear nothing of the objects that
// came or went.
void DrovikObjectsContext::setObjects(std::shared_ptr<VostrelCore::Objects> objects)
{
    this->objects = std::move(objects);
}

// Keeps a strong reference until unsubscribe(). Duplicates are not filtered, so a delegate
// subscribed twice is notified twice.
void DrovikObjectsContext::subscribe(std::shared_ptr<DrovikObjectContextDelegate> delegate)
{
    delegates.push_back(std::move(delegate));
}

// Removes the first match only, so a delegate subscribed twice needs two calls. An unknown
// delegate is ignored.
void DrovikObjectsContext::unsubscribe(std::shared_ptr<DrovikObjectContextDelegate> delegate)
{
    auto found = std::find(delegates.begin(), delegates.end(), delegate);
    if (found != delegates.end()) {
        delegates.erase(found);
    }
}

template <typename Notification> void DrovikObjectsContext::notifyDelegates(Notification notification)
{
    // Holding a shared_ptr keeps this context alive through the loop, even if a subscriber drops
    // the last outside reference.
    auto context = shared_from_this();
    // A subscriber may subscribe or unsubscribe while it is being notified; walk the list as it was.
    auto subscribers = delegates;
    for (auto& delegate : subscribers) {
        notification(*delegate, context);
    }
}

void DrovikObjectsContext::addObject(std::shared_ptr<VostrelCore::Object> object)
{
    if (!objects) {
        VostrelCore::Utils::throwRuntimeException("objects object is null");
    }
    objects->addObject(object);
    notifyAdded(object);
}

void DrovikObjectsContext::insertObjectAtIndex(std::shared_ptr<VostrelCore::Object> object, int index)
{
    if (!objects) {
        VostrelCore::Utils::throwRuntimeException("objects object is null");
    }
    // A negative index becomes 0, so -3 inserts at the front; cast directly, it would turn into a
    // huge unsigned number.
    objects->insertObjectAtIndex(object, static_cast<unsigned int>(std::max(index, 0)));
    notifyAdded(object);
}

void DrovikObjectsContext::notifyAdded(const std::shared_ptr<VostrelCore::Object>& object)
{
    notifyDelegates([&](DrovikObjectContextDelegate& delegate, std::shared_ptr<DrovikObjectsContext> context) {
        delegate.objectsContextObjectAdded(context, object);
    });
}

// Changes nothing in the container: the caller has already altered the object, and this only
// announces it.
void DrovikObjectsContext::updateObject(std::shared_ptr<VostrelCore::Object> object)
{
    notifyDelegates([&](DrovikObjectContextDelegate& delegate, std::shared_ptr<DrovikObjectsContext> context) {
        delegate.objectsContextObjectUpdate(context, object);
    });
}

void DrovikObjectsContext::removeObject(std::shared_ptr<VostrelCore::Object> object)
{
    objects->removeObject(object);
    // Sent without checking whether the object was in the container.
    notifyDelegates([&](DrovikObjectContextDelegate& delegate, std::shared_ptr<DrovikObjectsContext> context) {
        delegate.objectsContextObjectRemoved(context, object);
    });
}

void DrovikObjectsContext::removeAllObjects()
{
    objects->removeAllObjects();
    notifyDelegates([](DrovikObjectContextDelegate& delegate, std::shared_ptr<DrovikObjectsContext> context) {
        delegate.objectsContextAllObjectsRemoved(context);
    });
}

std::shared_ptr<VostrelCore::Object> DrovikObjectsContext::objectAtIndex(int index)
{
    return objects->objectAtIndex(static_cast<unsigned int>(index));
}

// The list is passed on by reference, so do not keep it across a call that changes or replaces the
// container.
const std::vector<std::shared_ptr<VostrelCore::Object>>& DrovikObjectsContext::orderedObjects()
{
    return objects->orderedObjects();
}

int DrovikObjectsContext::size() { return objects->size(); }

std::shared_ptr<VostrelCore::Object>
DrovikObjectsContext::objectWithInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier)
{
    return objects->objectWithInstanceIdentifier(instanceIdentifier);
}
