#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace VostrelCore {

struct Objects::Indexes {
    // Slots in objects, in slot order, of the entries under each UUID.
    std::unordered_map<std::string, std::vector<std::size_t>> slotsByUUID;
    std::map<std::string, std::weak_ptr<Object>> uuidToObject;
    std::map<std::string, std::vector<std::shared_ptr<Object>>> classIdentifierToObjects;
    std::map<std::string, std::weak_ptr<Object>> instanceIdentifierToObject;
    // Removing leaves a gap instead of moving the later entries down, and finds its entry through
    // slotsByUUID instead of a walk, so removing many objects takes time in proportion to their number.
    // The operations that go by position close the gaps first.
    std::size_t gapsCount = 0;
    std::size_t removalsSincePruning = 0;
};

Objects::Objects() = default;

Objects::~Objects() = default;

void Objects::addObject(std::shared_ptr<Object> object)
{
    auto classIdentifier = object->getClassIdentifier();
    if (!classIdentifier) {
        Utils::throwRuntimeException("Trying to add object with classIdentifier = nullptr");
    }
    auto instanceIdentifier = object->getInstanceIdentifier();
    if (!instanceIdentifier) {
        Utils::throwRuntimeException("Trying to add object with instanceIdentifier = nullptr; With class identifier: " + *classIdentifier);
    }
    if (!indexes && additions.size() == smallAdditionsLimit) {
        indexAdditions();
    }
    if (!indexes) {
        objects.push_back(object);
        additions.push_back({ object->uuid, std::move(instanceIdentifier), std::move(classIdentifier), object, object });
        return;
    }
    indexes->slotsByUUID[object->uuid].push_back(objects.size());
    objects.push_back(object);
    indexes->uuidToObject[object->uuid] = object;
    indexes->instanceIdentifierToObject[*instanceIdentifier] = object;
    indexes->classIdentifierToObjects[*classIdentifier].push_back(object);
}

void Objects::insertObjectAtIndex(std::shared_ptr<Object> object, unsigned int index)
{
    closeGaps();
    addObject(object);
    const std::size_t last = objects.size() - 1;
    if (index >= last) {
        return;
    }
    std::rotate(objects.begin() + index, objects.end() - 1, objects.end());
    if (!indexes) {
        return;
    }
    // The entries from the index on moved up by one, the new one down to the index.
    for (auto& [uuid, slots] : indexes->slotsByUUID) {
        for (auto& slot : slots) {
            slot = slot == last ? index : slot >= index ? slot + 1 : slot;
        }
    }
    auto& slotsOfObject = indexes->slotsByUUID[object->uuid];
    std::sort(slotsOfObject.begin(), slotsOfObject.end());
}

void Objects::removeObject(std::shared_ptr<Object> object)
{
    if (!object) {
        Utils::throwRuntimeException("Trying to remove nullptr object");
    }
    if (!indexes) {
        auto slot = std::find_if(objects.begin(), objects.end(),
                                 [&](const std::shared_ptr<Object>& entry) { return entry->uuid == object->uuid; });
        if (slot != objects.end()) {
            unlistClass(object->getClassIdentifier());
            objects.erase(slot);
        }
        return;
    }
    auto slots = indexes->slotsByUUID.find(object->uuid);
    if (slots == indexes->slotsByUUID.end()) {
        return;
    }
    unlistClass(object->getClassIdentifier());
    objects[slots->second.front()] = nullptr;
    indexes->gapsCount++;
    slots->second.erase(slots->second.begin());
    if (slots->second.empty()) {
        indexes->slotsByUUID.erase(slots);
    }
    noteRemoval();
}

void Objects::removeObjectAtIndex(unsigned int index)
{
    closeGaps();
    if (index >= objects.size()) {
        return;
    }
    unlistClass(objects[index]->getClassIdentifier());
    if (!indexes) {
        objects.erase(objects.begin() + index);
        return;
    }
    auto slots = indexes->slotsByUUID.find(objects[index]->uuid);
    std::erase(slots->second, index);
    if (slots->second.empty()) {
        indexes->slotsByUUID.erase(slots);
    }
    objects[index] = nullptr;
    indexes->gapsCount++;
    noteRemoval();
}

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
    additions.clear();
    indexes.reset();
}

std::shared_ptr<Object> Objects::objectAtIndex(unsigned int index)
{
    closeGaps();
    return index < objects.size() ? objects[index] : nullptr;
}

int Objects::size()
{
    closeGaps();
    return static_cast<int>(objects.size());
}

std::shared_ptr<Object> Objects::objectWithUUID(std::string uuid)
{
    if (!indexes) {
        // The latest addition under a key is the one its index entry would hold.
        auto addition = std::find_if(additions.rbegin(), additions.rend(),
                                     [&](const Addition& entry) { return entry.uuid == uuid; });
        return addition == additions.rend() ? nullptr : addition->object.lock();
    }
    auto entry = indexes->uuidToObject.find(uuid);
    return entry == indexes->uuidToObject.end() ? nullptr : entry->second.lock();
}

std::shared_ptr<Object> Objects::objectWithInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier)
{
    if (!indexes) {
        auto addition = std::find_if(additions.rbegin(), additions.rend(), [&](const Addition& entry) {
            return *entry.instanceIdentifier == *instanceIdentifier;
        });
        return addition == additions.rend() ? nullptr : addition->object.lock();
    }
    auto entry = indexes->instanceIdentifierToObject.find(*instanceIdentifier);
    return entry == indexes->instanceIdentifierToObject.end() ? nullptr : entry->second.lock();
}

std::vector<std::shared_ptr<Object>> Objects::objectsWithClassIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    if (!indexes) {
        std::vector<std::shared_ptr<Object>> listed;
        for (const auto& addition : additions) {
            if (addition.listed && *addition.classIdentifier == *classIdentifier) {
                listed.push_back(addition.listed);
            }
        }
        return listed;
    }
    auto entry = indexes->classIdentifierToObjects.find(*classIdentifier);
    return entry == indexes->classIdentifierToObjects.end() ? std::vector<std::shared_ptr<Object>>{} : entry->second;
}

std::pair<std::shared_ptr<Object>, bool> Objects::firstUnderClassIdentifier(const std::string& classIdentifier) const
{
    if (!indexes) {
        std::shared_ptr<Object> first;
        for (const auto& addition : additions) {
            if (addition.listed && *addition.classIdentifier == classIdentifier) {
                if (first) {
                    return { first, true };
                }
                first = addition.listed;
            }
        }
        return { first, false };
    }
    auto entry = indexes->classIdentifierToObjects.find(classIdentifier);
    if (entry == indexes->classIdentifierToObjects.end()) {
        return { nullptr, false };
    }
    return { entry->second.front(), entry->second.size() > 1 };
}

bool Objects::containsComponentWithIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    return firstUnderClassIdentifier(*classIdentifier).first != nullptr;
}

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
    indexes = std::make_unique<Indexes>();
    for (std::size_t slot = 0; slot < objects.size(); slot++) {
        indexes->slotsByUUID[objects[slot]->uuid].push_back(slot);
    }
    for (const auto& addition : additions) {
        indexes->uuidToObject[addition.uuid] = addition.object;
        indexes->instanceIdentifierToObject[*addition.instanceIdentifier] = addition.object;
        if (addition.listed) {
            indexes->classIdentifierToObjects[*addition.classIdentifier].push_back(addition.listed);
        }
    }
    std::vector<Addition>().swap(additions);
}

void Objects::unlistClass(const std::shared_ptr<std::string>& classIdentifier)
{
    if (!classIdentifier) {
        return;
    }
    if (indexes) {
        indexes->classIdentifierToObjects.erase(*classIdentifier);
        return;
    }
    for (auto& addition : additions) {
        if (addition.listed && *addition.classIdentifier == *classIdentifier) {
            addition.listed = nullptr;
        }
    }
}

void Objects::closeGaps()
{
    if (!indexes || indexes->gapsCount == 0) {
        return;
    }
    // Renumbered in place: rebuilding the index would allocate an entry for every object.
    std::vector<std::size_t> newSlots(objects.size());
    std::size_t kept = 0;
    for (std::size_t slot = 0; slot < objects.size(); slot++) {
        newSlots[slot] = kept;
        if (objects[slot]) {
            objects[kept++] = std::move(objects[slot]);
        }
    }
    objects.resize(kept);
    indexes->gapsCount = 0;
    for (auto& [uuid, slots] : indexes->slotsByUUID) {
        for (auto& slot : slots) {
            slot = newSlots[slot];
        }
    }
}

void Objects::noteRemoval()
{
    // Pruning walks both indexes, so it waits until removals could have left half of them stale: the work
    // stays in proportion to the removals, and the stale entries to what the indexes hold.
    if (++indexes->removalsSincePruning < indexes->uuidToObject.size() / 2) {
        return;
    }
    indexes->removalsSincePruning = 0;
    std::erase_if(indexes->uuidToObject, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(indexes->instanceIdentifierToObject, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace VostrelCore
