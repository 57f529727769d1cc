#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace VostrelCore {

class Object;

// Objects in the order of adding, indexed by UUID, instance identifier and class identifier.
// The indexes keep the identifiers an object had when it was added. Removal drops the object from the
// ordered list and drops its whole class-identifier entry, but leaves the UUID and instance-identifier
// entries in place until they are replaced or the collection is emptied. Those two indexes do not own
// their objects: a removed object is still found there while anyone else holds it, and is freed, with
// its components, as soon as nobody does.
class Objects {
public:
    Objects() = default;
    virtual ~Objects() = default;

    void addObject(std::shared_ptr<Object> object);
    // Like addObject, but the object takes the given position in the order; past the end it is appended.
    void insertObjectAtIndex(std::shared_ptr<Object> object, unsigned int index);
    void removeObject(std::shared_ptr<Object> object);
    void removeObjectAtIndex(unsigned int index);
    void removeObjectWithClassIdentifier(std::shared_ptr<std::string> classIdentifier);
    void removeAllObjects();

    std::shared_ptr<Object> objectAtIndex(unsigned int index);
    int size();
    std::shared_ptr<Object> objectWithUUID(std::string uuid);
    std::shared_ptr<Object> objectWithInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier);
    std::vector<std::shared_ptr<Object>> objectsWithClassIdentifier(std::shared_ptr<std::string> classIdentifier);
    bool containsComponentWithIdentifier(std::shared_ptr<std::string> classIdentifier);

    std::shared_ptr<Objects> copy();

private:
    friend class Object;
    // The list under that class identifier itself, for lookups that only read it; null when there is none.
    const std::vector<std::shared_ptr<Object>>* listUnderClassIdentifier(const std::string& classIdentifier) const;

    // Removing leaves a gap instead of moving the later entries down, and finds its entry through
    // slotsByUUID instead of a walk, so removing many objects takes time in proportion to their number.
    // The operations that go by position close the gaps first.
    void closeGaps();
    // Counts a removal; now and then drops the index entries of objects that no longer exist.
    void noteRemoval();

    // Null in the gaps.
    std::vector<std::shared_ptr<Object>> objects;
    std::size_t gapsCount = 0;
    // Slots in objects, in slot order, of the entries under each UUID.
    std::unordered_map<std::string, std::vector<std::size_t>> slotsByUUID;
    std::map<std::string, std::weak_ptr<Object>> uuidToObject;
    std::map<std::string, std::vector<std::shared_ptr<Object>>> classIdentifierToObjects;
    std::map<std::string, std::weak_ptr<Object>> instanceIdentifierToObject;
    std::size_t removalsSincePruning = 0;
};

} // namespace VostrelCore
