/*
 * Files objects by the cell their x and z position falls in, so that a cell's objects are found by
 * key without a search. One map leads from cell key to objects, the other from object uuid to the
 * key it is filed under, and the two must change together. A moved object stays in its old cell
 * until handleObject is called for it again.
 */
#include <VostrelEngineGameToolkit/ObjectsMap.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <cstdio>
#include <stdexcept>

namespace VostrelEngine::GameToolkit {

std::string ObjectsMap::tileIndexAtXY(int x, int y)
{
    // Two 32-bit numbers take at most 11 characters each, so 24 bytes hold both, the dash and the
    // terminator. Negative values stay distinct: 1 and -2 give "1--2", -1 and 2 give "-1-2".
    char text[32];
    std::snprintf(text, sizeof(text), "%d-%d", x, y);
    return text;
}

void ObjectsMap::handleObject(std::shared_ptr<VostrelCore::Object> object)
{
    if (!object) {
        throw std::logic_error("ObjectsMap: trying to handle nullptr object.");
    }
    auto classIdentifier = object->getClassIdentifier();
    // On-screen text is placed relative to the screen, so it belongs to no cell.
    if (classIdentifier && *classIdentifier == DrovikConstObjectClassIdentifierOnScreenText) {
        return;
    }

    auto position = DrovikUtils::getObjectPosition(object);
    // The casts truncate toward zero, so 0.9 and -0.9 both land in cell 0.
    auto tileIndex = tileIndexAtXY(static_cast<int>(position->x), static_cast<int>(position->z));

    auto filed = uuidToTileIndex.find(object->uuid);
    if (filed != uuidToTileIndex.end() && filed->second == tileIndex) {
        return;
    }
    // Filed in the new cell first: an object that cannot be added stays where it was, and is not
    // recorded under a cell that does not hold it.
    addObjectToTileIndex(object, tileIndex);
    if (filed != uuidToTileIndex.end()) {
        removeObjectAtTileIndex(object, filed->second);
    }
    uuidToTileIndex[object->uuid] = tileIndex;
}

// Goes by the recorded key, not the current position, so an object that has moved since it was
// filed is still found.
void ObjectsMap::removeObject(std::shared_ptr<VostrelCore::Object> object)
{
    if (!object) {
        throw std::logic_error("ObjectsMap: trying to remove nullptr object.");
    }
    auto filed = uuidToTileIndex.find(object->uuid);
    if (filed == uuidToTileIndex.end()) {
        return;
    }
    removeObjectAtTileIndex(object, filed->second);
    uuidToTileIndex.erase(filed);
}

std::shared_ptr<VostrelCore::Objects> ObjectsMap::objectsAtXY(int x, int y)
{
    auto cell = tileIndexToObjects.find(tileIndexAtXY(x, y));
    // A cell without objects gives nullptr, not an empty list.
    return cell == tileIndexToObjects.end() ? nullptr : cell->second;
}

void ObjectsMap::removeAllObjects()
{
    tileIndexToObjects.clear();
    uuidToTileIndex.clear();
}

void ObjectsMap::addObjectToTileIndex(std::shared_ptr<VostrelCore::Object> object, std::string tileIndex)
{
    auto cell = tileIndexToObjects.find(tileIndex);
    if (cell != tileIndexToObjects.end()) {
        cell->second->addObject(object);
        return;
    }
    // The cell is entered only once the object is in it, so a failed add leaves no empty cell behind.
    auto objects = std::make_shared<VostrelCore::Objects>();
    objects->addObject(object);
    tileIndexToObjects.emplace(std::move(tileIndex), std::move(objects));
}

void ObjectsMap::removeObjectAtTileIndex(std::shared_ptr<VostrelCore::Object> object, std::string tileIndex)
{
    auto cell = tileIndexToObjects.find(tileIndex);
    if (cell == tileIndexToObjects.end()) {
        return;
    }
    cell->second->removeObject(object);
    // Dropping the emptied cell keeps the map from growing as objects wander.
    if (cell->second->size() == 0) {
        tileIndexToObjects.erase(cell);
    }
}

} // namespace VostrelEngine::GameToolkit
