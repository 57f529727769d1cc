#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace VostrelCore {

class Object;

// Objects in the order of adding, indexed by UUID, instance identifier and class identifier.
// The indexes keep the identifiers an object had when it was added. Removal drops the object from the
// ordered list and drops its whole class-identifier entry, but leaves the UUID and instance-identifier
// entries in place until they are replaced or the collection is emptied. Those two indexes do not own
// their objects: a removed object is still found there while anyone else holds it, and is freed, with
// its components, as soon as nobody does.
// Identifier strings are taken as set: an object's identifier text is not changed in place once it was added.
class Objects {
public:
    Objects();
    virtual ~Objects();

    void addObject(std::shared_ptr<Object> object);
    // Like addObject, but the object takes the given position in the order; past the end it is appended.
    void insertObjectAtIndex(std::shared_ptr<Object> object, unsigned int index);
    void removeObject(std::shared_ptr<Object> object);
    void removeObjectAtIndex(unsigned int index);
    void removeObjectWithClassIdentifier(std::shared_ptr<std::string> classIdentifier);
    void removeAllObjects();

    std::shared_ptr<Object> objectAtIndex(unsigned int index);
    int size();
    // Every entry in order, for a walk that only reads them; valid until the collection changes.
    const std::vector<std::shared_ptr<Object>>& orderedObjects();
    std::shared_ptr<Object> objectWithUUID(std::string uuid);
    std::shared_ptr<Object> objectWithInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier);
    std::vector<std::shared_ptr<Object>> objectsWithClassIdentifier(std::shared_ptr<std::string> classIdentifier);
    bool containsComponentWithIdentifier(std::shared_ptr<std::string> classIdentifier);

    std::shared_ptr<Objects> copy();

private:
    friend class Object;
    // The first object listed under that class identifier, null when there is none, and whether more are.
    std::pair<std::shared_ptr<Object>, bool> firstUnderClassIdentifier(const std::string& classIdentifier) const;

    // Most collections are an object's few components: until it has had more additions than this, a
    // collection keeps one small entry per addition and looks through them instead of keeping maps.
    static constexpr std::size_t smallAdditionsLimit = 16;

    // One addition to a small collection, with the identifiers the object had then.
    struct Addition {
        std::string uuid;
        std::shared_ptr<std::string> instanceIdentifier;
        std::shared_ptr<std::string> classIdentifier;
        std::weak_ptr<Object> object;
        // Holds the object while it is listed under its class identifier; null once that entry was dropped.
        std::shared_ptr<Object> listed;
    };
    struct Indexes;
    // Made with the first addition, so that the many empty collections cost only their own few bytes.
    struct Lookup {
        // While the collection is small; empty once it is indexed.
        std::vector<Addition> additions;
        // Null while the collection is small.
        std::unique_ptr<Indexes> indexes;
    };

    // Null while the collection is small.
    Indexes* indexes() const;
    const std::vector<Addition>& additionsOrNone() const;
    void indexAdditions();
    void unlistClass(const std::shared_ptr<std::string>& classIdentifier);
    void closeGaps();
    // Counts a removal; now and then drops the index entries of objects that no longer exist.
    void noteRemoval(Indexes& indexed);

    // Null in the gaps, which only indexed collections have.
    std::vector<std::shared_ptr<Object>> objects;
    // Null until the first addition.
    std::unique_ptr<Lookup> lookup;
};

} // namespace VostrelCore
