/*
 * Keeps a fixed square grid of tile indices next to a list of tile objects that those indices
 * select. The whole grid starts as noTile, and the constructor sets the width and height that
 * bound reading. Writing is bounded by the capacity instead, and a write outside it is silently
 * ignored.
 */
#include <VostrelEngineGameToolkit/GameMap.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace VostrelEngine::GameToolkit {

namespace {

    constexpr int noTile = -1;

    int checkedSize(int size, const char* name)
    {
        // As unsigned, a negative size is above the capacity too.
        if (static_cast<unsigned int>(size) > static_cast<unsigned int>(GameMap::capacity)) {
            throw std::logic_error("GameMap can't be more than " + std::to_string(GameMap::capacity)
                                   + "or less than zero" + "; GameMap " + name + " = " + std::to_string(size));
        }
        return size;
    }

    bool insideCapacity(int x, int y) { return x >= 0 && x < GameMap::capacity && y >= 0 && y < GameMap::capacity; }

} // namespace

// The sizes are checked in the member initialisers, which run before the grid is filled.
GameMap::GameMap(int width, int height)
    : width(checkedSize(width, "width"))
    , height(checkedSize(height, "height"))
{
    std::fill_n(&tiles[0][0], capacity * capacity, noTile);
}

void GameMap::setTileAtXY(int tileIndex, int x, int y)
{
    if (insideCapacity(x, y)) {
        tiles[x][y] = tileIndex;
    }
}

int GameMap::getTileIndexAtXY(int x, int y)
{
    if (x < 0 || x >= width || y < 0 || y >= height) {
        return noTile;
    }
    return tiles[x][y];
}

std::shared_ptr<VostrelCore::Object> GameMap::getTileAtXY(int x, int y)
{
    // A missing tile comes back as -1, which as unsigned is 4294967295. One comparison thus turns
    // away both empty cells and indices for which no object has been added.
    auto index = static_cast<unsigned int>(getTileIndexAtXY(x, y));
    if (index >= tileObjects.size()) {
        return nullptr;
    }
    return tileObjects[index];
}

// A tile's index is its place in the order of adding, starting at 0.
void GameMap::addTile(std::shared_ptr<VostrelCore::Object> tile) { tileObjects.push_back(std::move(tile)); }

} // namespace VostrelEngine::GameToolkit
