/*
 * Keeps shared objects in order and finds them by identifier in one of two modes. A small
 * collection scans its list of additions; the addition after the sixteenth makes indexAdditions
 * build maps from that list, and only removeAllObjects leads back. Once indexed, a removal just
 * nulls its slot, and closeGaps compacts the list before anything that counts or uses positions.
 * Even reads such as size can therefore move entries. Every removal also goes through unlistClass,
 * which releases the class entry's hold on its objects.
 */
#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace VostrelCore {

struct Objects::Indexes {
    // Each entry of objects holds a ticket, and the tickets under each UUID, in slot order, lead to its
    // entries: closing the gaps then renumbers two plain arrays instead of the UUID index.
    std::unordered_map<std::string, std::vector<std::size_t>> ticketsByUUID;
    // For a filled slot s, slotOfTicket[ticketOfSlot[s]] is s. A gap keeps its old ticket number
    // here until closeGaps, even when that ticket has already been handed out again.
    std::vector<std::size_t> ticketOfSlot;
    std::vector<std::size_t> slotOfTicket;
    std::vector<std::size_t> freeTickets;
    std::map<std::string, std::weak_ptr<Object>> uuidToObject;
    std::map<std::string, std::vector<std::shared_ptr<Object>>> classIdentifierToObjects;
    std::map<std::string, std::weak_ptr<Object>> instanceIdentifierToObject;
    // Removing leaves a gap instead of moving the later entries down, and finds its entry through
    // its ticket instead of a walk, so removing many objects takes time in proportion to their number.
    // The operations that go by position close the gaps first.
    std::size_t gapsCount = 0;
    std::size_t removalsSincePruning = 0;

    void appendSlotOf(const std::string& uuid, std::size_t slot)
    {
        // With slots 0 to 2 holding tickets 0 to 2 and slot 1 removed, ticket 1 is free: the next
        // object goes to slot 3 and reuses it, so slotOfTicket[1] becomes 3.
        std::size_t ticket = slotOfTicket.size();
        if (freeTickets.empty()) {
            slotOfTicket.push_back(slot);
        } else {
            ticket = freeTickets.back();
            freeTickets.pop_back();
            slotOfTicket[ticket] = slot;
        }
        ticketOfSlot.push_back(ticket);
        ticketsByUUID[uuid].push_back(ticket);
    }

    // Forgets the ticket of that slot, found under that UUID's entry.
    void dropTicket(std::unordered_map<std::string, std::vector<std::size_t>>::iterator tickets, std::size_t ticket)
    {
        std::erase(tickets->second, ticket);
        // No UUID keeps an empty ticket list, which is why removeObject can take front() of
        // whatever it finds.
        if (tickets->second.empty()) {
            ticketsByUUID.erase(tickets);
        }
        freeTickets.push_back(ticket);
    }

    // Makes slotOfTicket agree again after entries have moved. Both callers run it on a list
    // without gaps, where no stale ticket number is left.
    void renumberFrom(std::size_t slot)
    {
        for (; slot < ticketOfSlot.size(); slot++) {
            slotOfTicket[ticketOfSlot[slot]] = slot;
        }
    }
};

Objects::Objects() = default;

Objects::Indexes* Objects::indexes() const { return lookup ? lookup->indexes.get() : nullptr; }

const std::vector<Objects::Addition>& Objects::additionsOrNone() const
{
    static const std::vector<Addition> none;
    return lookup ? lookup->additions : none;
}

Objects::~Objects() = default;

// Expects a non-null object. Both identifiers are checked before anything changes, so a throw
// leaves the collection as it was.
void Objects::addObject(std::shared_ptr<Object> object)
{
    auto classIdentifier = object->getClassIdentifier();
    if (!classIdentifier) {
        Utils::throwRuntimeException("Trying to add object with classIdentifier = nullptr");
    }
    auto instanceIdentifier = object->getInstanceIdentifier();
    if (!instanceIdentifier) {
        Utils::throwRuntimeException("Trying to add object with instanceIdentifier = nullptr; With class identifier: "
                                     + *classIdentifier);
    }
    if (!lookup) {
        lookup = std::make_unique<Lookup>();
    }
    // Additions count, not present entries: after 16 additions and 10 removals the next addition
    // still switches to maps.
    if (!lookup->indexes && lookup->additions.size() == smallAdditionsLimit) {
        indexAdditions();
    }
    if (!lookup->indexes) {
        auto& additions = lookup->additions;
        // Grown one entry at a time: a few components would otherwise leave room for as many again.
        objects.reserve(objects.size() + 1);
        additions.reserve(additions.size() + 1);
        objects.push_back(object);
        additions.push_back(
            { object->uuid, std::move(instanceIdentifier), std::move(classIdentifier), object, object });
        return;
    }
    Indexes* const indexed = lookup->indexes.get();
    // The slot is the size before the push, so this has to come ahead of push_back.
    indexed->appendSlotOf(object->uuid, objects.size());
    objects.push_back(object);
    indexed->uuidToObject[object->uuid] = object;
    // A later object with the same instance identifier takes over the entry, while the class list
    // below keeps them all.
    indexed->instanceIdentifierToObject[*instanceIdentifier] = object;
    indexed->classIdentifierToObjects[*classIdentifier].push_back(object);
}

// Appends first, then turns the new entry into place. The class lists are not reordered: they stay
// in order of adding, whatever the position.
void Objects::insertObjectAtIndex(std::shared_ptr<Object> object, unsigned int index)
{
    closeGaps();
    addObject(object);
    const std::size_t last = objects.size() - 1;
    if (index >= last) {
        return;
    }
    // With five entries after the append and index 1, the new one moves from slot 4 to 1 and slots
    // 1 to 3 become 2 to 4.
    std::rotate(objects.begin() + index, objects.end() - 1, objects.end());
    Indexes* const indexed = indexes();
    if (!indexed) {
        return;
    }
    auto& tickets = indexed->ticketOfSlot;
    std::rotate(tickets.begin() + index, tickets.end() - 1, tickets.end());
    indexed->renumberFrom(index);
    // The same object may be in the list twice. If it was in slot 3 and is inserted again at 0,
    // its tickets now point to slots 4 and 0 and must swap, because removeObject takes the first
    // ticket as the earliest entry.
    auto& ticketsOfObject = indexed->ticketsByUUID[object->uuid];
    std::sort(ticketsOfObject.begin(), ticketsOfObject.end(), [indexed](std::size_t first, std::size_t second) {
        return indexed->slotOfTicket[first] < indexed->slotOfTicket[second];
    });
}

// Removes the earliest entry with the object's UUID; a second entry of the same object stays. An
// object that is not in the list changes nothing, not even the class entry.
void Objects::removeObject(std::shared_ptr<Object> object)
{
    if (!object) {
        Utils::throwRuntimeException("Trying to remove nullptr object");
    }
    Indexes* const indexed = indexes();
    if (!indexed) {
        auto slot = std::find_if(objects.begin(), objects.end(),
                                 [&](const std::shared_ptr<Object>& entry) { return entry->uuid == object->uuid; });
        if (slot != objects.end()) {
            unlistClass(object->getClassIdentifier());
            objects.erase(slot);
        }
        return;
    }
    auto tickets = indexed->ticketsByUUID.find(object->uuid);
    if (tickets == indexed->ticketsByUUID.end()) {
        return;
    }
    unlistClass(object->getClassIdentifier());
    // Read before dropTicket, which may erase the whole ticket list.
    const std::size_t ticket = tickets->second.front();
    objects[indexed->slotOfTicket[ticket]] = nullptr;
    indexed->gapsCount++;
    indexed->dropTicket(tickets, ticket);
    noteRemoval(*indexed);
}

void Objects::removeObjectAtIndex(unsigned int index)
{
    closeGaps();
    if (index >= objects.size()) {
        return;
    }
    unlistClass(objects[index]->getClassIdentifier());
    Indexes* const indexed = indexes();
    if (!indexed) {
        objects.erase(objects.begin() + index);
        return;
    }
    // The UUID is read through the slot, so the ticket has to go before the slot is nulled.
    indexed->dropTicket(indexed->ticketsByUUID.find(objects[index]->uuid), indexed->ticketOfSlot[index]);
    objects[index] = nullptr;
    indexed->gapsCount++;
    noteRemoval(*indexed);
}

// Removes the first match only, yet the whole class is unlisted: from classes A, B, A, removing A
// leaves B, A in order, and objectsWithClassIdentifier then finds no A.
void Objects::removeObjectWithClassIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    closeGaps();
    for (unsigned int index = 0; index < objects.size(); index++) {
        auto objectClassIdentifier = objects[index]->getClassIdentifier();
        if (objectClassIdentifier && *objectClassIdentifier == *classIdentifier) {
            removeObjectAtIndex(index);
            return;
        }
    }
}

void Objects::removeAllObjects()
{
    objects.clear();
    // Dropping the lookup also restarts the count of additions, so the collection is small again.
    lookup.reset();
}

std::shared_ptr<Object> Objects::objectAtIndex(unsigned int index)
{
    closeGaps();
    return index < objects.size() ? objects[index] : nullptr;
}

const std::vector<std::shared_ptr<Object>>& Objects::orderedObjects()
{
    closeGaps();
    return objects;
}

int Objects::size()
{
    closeGaps();
    return static_cast<int>(objects.size());
}

std::shared_ptr<Object> Objects::objectWithUUID(std::string uuid)
{
    const Indexes* indexed = indexes();
    if (!indexed) {
        // The latest addition under a key is the one its index entry would hold.
        const auto& additions = additionsOrNone();
        auto addition = std::find_if(additions.rbegin(), additions.rend(),
                                     [&](const Addition& entry) { return entry.uuid == uuid; });
        // An object that was removed and has since been freed gives null here, just like an
        // unknown UUID.
        return addition == additions.rend() ? nullptr : addition->object.lock();
    }
    auto entry = indexed->uuidToObject.find(uuid);
    return entry == indexed->uuidToObject.end() ? nullptr : entry->second.lock();
}

std::shared_ptr<Object> Objects::objectWithInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier)
{
    const Indexes* indexed = indexes();
    if (!indexed) {
        const auto& additions = additionsOrNone();
        auto addition = std::find_if(additions.rbegin(), additions.rend(), [&](const Addition& entry) {
            return *entry.instanceIdentifier == *instanceIdentifier;
        });
        return addition == additions.rend() ? nullptr : addition->object.lock();
    }
    auto entry = indexed->instanceIdentifierToObject.find(*instanceIdentifier);
    return entry == indexed->instanceIdentifierToObject.end() ? nullptr : entry->second.lock();
}

// Returns a list of its own in order of adding, so the caller may change the collection while
// walking it.
std::vector<std::shared_ptr<Object>> Objects::objectsWithClassIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    const Indexes* indexed = indexes();
    if (!indexed) {
        std::vector<std::shared_ptr<Object>> listed;
        for (const auto& addition : additionsOrNone()) {
            if (addition.listed && *addition.classIdentifier == *classIdentifier) {
                listed.push_back(addition.listed);
            }
        }
        return listed;
    }
    auto entry = indexed->classIdentifierToObjects.find(*classIdentifier);
    return entry == indexed->classIdentifierToObjects.end() ? std::vector<std::shared_ptr<Object>> {} : entry->second;
}

// Spares getComponent a copy of the class list, and stops at the second match since the count
// beyond that does not matter.
std::pair<std::shared_ptr<Object>, bool> Objects::firstUnderClassIdentifier(const std::string& classIdentifier) const
{
    const Indexes* indexed = indexes();
    if (!indexed) {
        std::shared_ptr<Object> first;
        for (const auto& addition : additionsOrNone()) {
            if (addition.listed && *addition.classIdentifier == classIdentifier) {
                if (first) {
                    return { first, true };
                }
                first = addition.listed;
            }
        }
        return { first, false };
    }
    auto entry = indexed->classIdentifierToObjects.find(classIdentifier);
    if (entry == indexed->classIdentifierToObjects.end()) {
        return { nullptr, false };
    }
    // A class entry is created by a push and erased whole, so it has a front.
    return { entry->second.front(), entry->second.size() > 1 };
}

bool Objects::containsComponentWithIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    return firstUnderClassIdentifier(*classIdentifier).first != nullptr;
}

// The copy shares the objects but adds them afresh under their present identifiers. Objects still
// in order whose class was unlisted here are therefore found by class again in the copy, and
// entries of removed objects are not carried over.
std::shared_ptr<Objects> Objects::copy()
{
    closeGaps();
    auto copy = std::make_shared<Objects>();
    for (auto& object : objects) {
        copy->addObject(object);
    }
    return copy;
}

// The collection has grown past a few components: from now on it keeps maps, filled as if it had always
// kept them.
void Objects::indexAdditions()
{
    auto& additions = lookup->additions;
    lookup->indexes = std::make_unique<Indexes>();
    auto* indexed = lookup->indexes.get();
    // Tickets come from the entries still present, the maps below from every addition. After 16
    // additions and 3 removals there are 13 tickets, but removed objects can still be looked up by
    // UUID.
    for (std::size_t slot = 0; slot < objects.size(); slot++) {
        indexed->appendSlotOf(objects[slot]->uuid, slot);
    }
    for (const auto& addition : additions) {
        indexed->uuidToObject[addition.uuid] = addition.object;
        indexed->instanceIdentifierToObject[*addition.instanceIdentifier] = addition.object;
        if (addition.listed) {
            indexed->classIdentifierToObjects[*addition.classIdentifier].push_back(addition.listed);
        }
    }
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<Addition>().swap(additions);
}

void Objects::unlistClass(const std::shared_ptr<std::string>& classIdentifier)
{
    if (!classIdentifier) {
        return;
    }
    if (auto* indexed = indexes()) {
        indexed->classIdentifierToObjects.erase(*classIdentifier);
        return;
    }
    if (!lookup) {
        return;
    }
    for (auto& addition : lookup->additions) {
        if (addition.listed && *addition.classIdentifier == *classIdentifier) {
            // Lets go of the object but keeps the addition, whose weak pointer still serves the
            // UUID and instance lookups.
            addition.listed = nullptr;
        }
    }
}

void Objects::closeGaps()
{
    Indexes* const indexed = indexes();
    if (!indexed || indexed->gapsCount == 0) {
        return;
    }
    auto& tickets = indexed->ticketOfSlot;
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < objects.size(); slot++) {
        if (objects[slot]) {
            // Slots a, gap, b become a, b: b moves from 2 to 1 and its ticket moves along. Entries
            // ahead of the first gap are moved onto themselves, which a shared_ptr survives.
            objects[kept] = std::move(objects[slot]);
            tickets[kept++] = tickets[slot];
        }
    }
    objects.resize(kept);
    tickets.resize(kept);
    indexed->gapsCount = 0;
    indexed->renumberFrom(0);
}

void Objects::noteRemoval(Indexes& indexed)
{
    // Pruning walks both indexes, so it waits until removals could have left half of them stale: the work
    // stays in proportion to the removals, and the stale entries to what the indexes hold.
    if (++indexed.removalsSincePruning < indexed.uuidToObject.size() / 2) {
        return;
    }
    indexed.removalsSincePruning = 0;
    // Only freed objects go; a removed one that is held elsewhere keeps its entry and can still be
    // found.
    std::erase_if(indexed.uuidToObject, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(indexed.instanceIdentifierToObject, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace VostrelCore
