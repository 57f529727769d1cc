#pragma once

#include <VostrelEngineGameToolkit/DrovikObjectContextDelegate.h>

#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>

#include <memory>
#include <string>
#include <vector>

// The scene: a collection of objects whose every change made through it is announced to the subscribers,
// in subscription order, after the collection has changed. Must be owned by a std::shared_ptr, since each
// notification hands the context itself to the subscribers.
class DrovikObjectsContext : public std::enable_shared_from_this<DrovikObjectsContext> {
public:
    DrovikObjectsContext();
    virtual ~DrovikObjectsContext() = default;

    void setObjects(std::shared_ptr<VostrelCore::Objects> objects);

    // Subscribers are kept alive by the context.
    void subscribe(std::shared_ptr<DrovikObjectContextDelegate> delegate);
    void unsubscribe(std::shared_ptr<DrovikObjectContextDelegate> delegate);

    void addObject(std::shared_ptr<VostrelCore::Object> object);
    // Announced as an addition; the object takes the position in the order, or the end past it.
    void insertObjectAtIndex(std::shared_ptr<VostrelCore::Object> object, int index);
    // Only announces; receivers re-read the object's components.
    void updateObject(std::shared_ptr<VostrelCore::Object> object);
    void removeObject(std::shared_ptr<VostrelCore::Object> object);
    void removeAllObjects();

    // Null for a negative or too large index.
    std::shared_ptr<VostrelCore::Object> objectAtIndex(int index);
    int size();
    // The collection's entries in order, without a shared pointer copied for each; valid until it changes.
    const std::vector<std::shared_ptr<VostrelCore::Object>>& orderedObjects();
    std::shared_ptr<VostrelCore::Object> objectWithInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier);

private:
    template <typename Notification> void notifyDelegates(Notification notification);
    void notifyAdded(const std::shared_ptr<VostrelCore::Object>& object);

    std::vector<std::shared_ptr<DrovikObjectContextDelegate>> delegates;
    std::shared_ptr<VostrelCore::Objects> objects;
};
