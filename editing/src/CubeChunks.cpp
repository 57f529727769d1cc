#include <VoxmereEditing/CubeChunks.h>

#include <algorithm>
#include <array>
#include <bitset>

namespace VoxmereEditing {

namespace {

    int floorDivide(int value)
    {
        return value >= 0 ? value / CubeChunks::side : -((-value - 1) / CubeChunks::side) - 1;
    }

    int within(int value) { return value - floorDivide(value) * CubeChunks::side; }

    std::uint16_t indexWithin(const VoxmereScene::Cell& cell)
    {
        return static_cast<std::uint16_t>((within(cell.x) * CubeChunks::side + within(cell.y)) * CubeChunks::side
                                          + within(cell.z));
    }

    // The neighbour of a cell across each side, in the sides' order.
    constexpr std::array<std::array<int, 3>, 6> sideSteps { {
        { -1, 0, 0 },
        { 1, 0, 0 },
        { 0, -1, 0 },
        { 0, 1, 0 },
        { 0, 0, -1 },
        { 0, 0, 1 },
    } };

    VoxmereScene::Cell step(const VoxmereScene::Cell& cell, const std::array<int, 3>& by)
    {
        return { cell.x + by[0], cell.y + by[1], cell.z + by[2] };
    }

} // namespace

CubeChunks::Chunk CubeChunks::chunkOf(const VoxmereScene::Cell& cell)
{
    return { floorDivide(cell.x), floorDivide(cell.y), floorDivide(cell.z) };
}

void CubeChunks::apply(const VoxmereScene::SceneChange& change)
{
    const Chunk chunk = chunkOf(change.cell);
    markChanged(chunk);
    // Only a cell on the chunk's edge has a neighbour in another chunk.
    const int inChunk[3] = { within(change.cell.x), within(change.cell.y), within(change.cell.z) };
    for (const auto& by : sideSteps) {
        const int axis = by[0] != 0 ? 0 : (by[1] != 0 ? 1 : 2);
        const int edge = by[axis] < 0 ? 0 : side - 1;
        if (inChunk[axis] == edge) {
            markChanged(step(chunk, by));
        }
    }
    const std::uint16_t index = indexWithin(change.cell);
    // Changes in a row mostly fall in one chunk, whose cells are then found without a lookup.
    if (!lastCells || lastChunk != chunk) {
        lastChunk = chunk;
        lastCells = &cellsOfChunk[chunk];
    }
    auto& cells = *lastCells;
    const auto place = std::lower_bound(cells.begin(), cells.end(), index);
    if (change.after) {
        if (place == cells.end() || *place != index) {
            cells.insert(place, index);
        }
        return;
    }
    if (place != cells.end() && *place == index) {
        cells.erase(place);
    }
    if (cells.empty()) {
        lastCells = nullptr;
        cellsOfChunk.erase(chunk);
    }
}

// Changes in a row mostly fall in one chunk: a scene loaded marks each chunk about once a row of cells, not once
// a cube.
void CubeChunks::markChanged(const Chunk& chunk)
{
    if (changed.empty() || changed.back() != chunk) {
        changed.push_back(chunk);
    }
}

void CubeChunks::clear()
{
    for (const auto& [chunk, cells] : cellsOfChunk) {
        changed.push_back(chunk);
    }
    cellsOfChunk.clear();
    lastCells = nullptr;
}

std::vector<CubeChunks::Chunk> CubeChunks::takeChanged()
{
    std::vector<Chunk> taken;
    taken.swap(changed);
    std::sort(taken.begin(), taken.end());
    taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
    return taken;
}

std::vector<CubeChunks::Face> CubeChunks::faces(const Chunk& chunk, const VoxmereScene::Scene& scene) const
{
    std::vector<Face> faces;
    const auto found = cellsOfChunk.find(chunk);
    if (found == cellsOfChunk.end()) {
        return faces;
    }
    // Neighbours within the chunk are asked of its own cells, far quicker than of the scene's index.
    std::bitset<side * side * side> taken;
    for (const std::uint16_t index : found->second) {
        taken.set(index);
    }
    const VoxmereScene::Cell lowest { chunk.x * side, chunk.y * side, chunk.z * side };
    for (const std::uint16_t index : found->second) {
        const VoxmereScene::Cell cell { lowest.x + index / (side * side), lowest.y + index / side % side,
                                        lowest.z + index % side };
        std::uint8_t uncovered = 0;
        for (std::uint8_t face = 0; face < sideSteps.size(); face++) {
            const VoxmereScene::Cell neighbour = step(cell, sideSteps[face]);
            const bool covered
                = chunkOf(neighbour) == chunk ? taken.test(indexWithin(neighbour)) : scene.contains(neighbour);
            uncovered |= covered ? 0 : 1 << face;
        }
        const VoxmereScene::Cube* cube = uncovered ? scene.cubeAt(cell) : nullptr;
        if (!cube) {
            continue;
        }
        for (std::uint8_t face = 0; face < sideSteps.size(); face++) {
            if (uncovered & (1 << face)) {
                faces.push_back({ cell, face, cube->color });
            }
        }
    }
    return faces;
}

} // namespace VoxmereEditing
