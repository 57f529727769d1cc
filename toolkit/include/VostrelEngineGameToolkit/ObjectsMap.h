#pragma once

#include <VostrelCore/Object.h>
#include <VostrelCore/Objects.h>

#include <map>
#include <memory>
#include <string>

namespace VostrelEngine::GameToolkit {

// Files scene objects under the grid cell of their position on the x by z plane, so that a game can ask which
// objects stand on a cell. Cells are keyed by the text "x-y", e.g. "3-4" or "-2-7".
class ObjectsMap {
public:
    ObjectsMap() = default;

    std::string tileIndexAtXY(int x, int y);

    // Files or re-files the object after it was created or moved; "On screen text" objects are never filed.
    // The object needs a "Position" component and both identifiers.
    void handleObject(std::shared_ptr<VostrelCore::Object> object);
    void removeObject(std::shared_ptr<VostrelCore::Object> object);
    // The map's own collection of the cell, or null when nothing stands there.
    std::shared_ptr<VostrelCore::Objects> objectsAtXY(int x, int y);
    void removeAllObjects();

    void addObjectToTileIndex(std::shared_ptr<VostrelCore::Object> object, std::string tileIndex);
    // Drops the cell's entry once its last object is gone.
    void removeObjectAtTileIndex(std::shared_ptr<VostrelCore::Object> object, std::string tileIndex);

    // A cell has an entry only while it holds at least one object.
    std::map<std::string, std::shared_ptr<VostrelCore::Objects>> tileIndexToObjects;
    std::map<std::string, std::string> uuidToTileIndex;
};

} // namespace VostrelEngine::GameToolkit
