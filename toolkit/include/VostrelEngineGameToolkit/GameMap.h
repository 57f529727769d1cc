#pragma once

#include <VostrelCore/Object.h>

#include <memory>
#include <vector>

namespace VostrelEngine::GameToolkit {

// A grid of tile indices, each a position in the list of tile objects. The grid always has the full capacity and
// lives inside the map object (64 MiB), so a map belongs on the heap, never on the stack.
class GameMap : public VostrelCore::Object {
public:
    static constexpr int capacity = 4096;

    // Throws std::logic_error when the width or the height is negative or above the capacity; the grid is
    // not touched before both are checked. Every cell starts at -1, no tile.
    GameMap(int width, int height);

    // Cells outside the capacity are ignored; cells beyond the width or height but inside the capacity are stored.
    void setTileAtXY(int tileIndex, int x, int y);
    // -1 outside the width and height.
    int getTileIndexAtXY(int x, int y);
    // Null when the cell's index is negative or not below the number of tiles.
    std::shared_ptr<VostrelCore::Object> getTileAtXY(int x, int y);
    // The first tile added gets index 0.
    void addTile(std::shared_ptr<VostrelCore::Object> tile);

    const int width;
    const int height;
    std::vector<std::shared_ptr<VostrelCore::Object>> tileObjects;

private:
    // Indexed by x, then y.
    int tiles[capacity][capacity];
};

} // namespace VostrelEngine::GameToolkit
