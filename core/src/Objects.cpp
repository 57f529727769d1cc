#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>

namespace VostrelCore {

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
    slotsByUUID[object->uuid].push_back(objects.size());
    objects.push_back(object);
    uuidToObject[object->uuid] = object;
    instanceIdentifierToObject[*instanceIdentifier] = object;
    classIdentifierToObjects[*classIdentifier].push_back(object);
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
    // The entries from the index on moved up by one, the new one down to the index.
    for (auto& [uuid, slots] : slotsByUUID) {
        for (auto& slot : slots) {
            slot = slot == last ? index : slot >= index ? slot + 1 : slot;
        }
    }
    auto& slotsOfObject = slotsByUUID[object->uuid];
    std::sort(slotsOfObject.begin(), slotsOfObject.end());
}

void Objects::removeObject(std::shared_ptr<Object> object)
{
    if (!object) {
        Utils::throwRuntimeException("Trying to remove nullptr object");
    }
    auto slots = slotsByUUID.find(object->uuid);
    if (slots == slotsByUUID.end()) {
        return;
    }
    if (auto classIdentifier = object->getClassIdentifier()) {
        classIdentifierToObjects.erase(*classIdentifier);
    }
    objects[slots->second.front()] = nullptr;
    gapsCount++;
    slots->second.erase(slots->second.begin());
    if (slots->second.empty()) {
        slotsByUUID.erase(slots);
    }
    noteRemoval();
}

void Objects::removeObjectAtIndex(unsigned int index)
{
    closeGaps();
    if (index >= objects.size()) {
        return;
    }
    if (auto classIdentifier = objects[index]->getClassIdentifier()) {
        classIdentifierToObjects.erase(*classIdentifier);
    }
    auto slots = slotsByUUID.find(objects[index]->uuid);
    std::erase(slots->second, index);
    if (slots->second.empty()) {
        slotsByUUID.erase(slots);
    }
    objects[index] = nullptr;
    gapsCount++;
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
    gapsCount = 0;
    removalsSincePruning = 0;
    slotsByUUID.clear();
    uuidToObject.clear();
    classIdentifierToObjects.clear();
    instanceIdentifierToObject.clear();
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
    auto entry = uuidToObject.find(uuid);
    return entry == uuidToObject.end() ? nullptr : entry->second.lock();
}

std::shared_ptr<Object> Objects::objectWithInstanceIdentifier(std::shared_ptr<std::string> instanceIdentifier)
{
    auto entry = instanceIdentifierToObject.find(*instanceIdentifier);
    return entry == instanceIdentifierToObject.end() ? nullptr : entry->second.lock();
}

std::vector<std::shared_ptr<Object>> Objects::objectsWithClassIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    auto entry = classIdentifierToObjects.find(*classIdentifier);
    return entry == classIdentifierToObjects.end() ? std::vector<std::shared_ptr<Object>>{} : entry->second;
}

const std::vector<std::shared_ptr<Object>>* Objects::listUnderClassIdentifier(const std::string& classIdentifier) const
{
    auto entry = classIdentifierToObjects.find(classIdentifier);
    return entry == classIdentifierToObjects.end() ? nullptr : &entry->second;
}

bool Objects::containsComponentWithIdentifier(std::shared_ptr<std::string> classIdentifier)
{
    return classIdentifierToObjects.contains(*classIdentifier);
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

void Objects::closeGaps()
{
    if (gapsCount == 0) {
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
    gapsCount = 0;
    for (auto& [uuid, slots] : slotsByUUID) {
        for (auto& slot : slots) {
            slot = newSlots[slot];
        }
    }
}

void Objects::noteRemoval()
{
    // Pruning walks both indexes, so it waits until removals could have left half of them stale: the work
    // stays in proportion to the removals, and the stale entries to what the indexes hold.
    if (++removalsSincePruning < uuidToObject.size() / 2) {
        return;
    }
    removalsSincePruning = 0;
    std::erase_if(uuidToObject, [](const auto& entry) { return entry.second.expired(); });
    std::erase_if(instanceIdentifierToObject, [](const auto& entry) { return entry.second.expired(); });
}

} // namespace VostrelCore
