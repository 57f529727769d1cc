#include <VoxmereEditing/CubeChunks.h>

#include <VoxmereEditing/cornerOcclusion.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <utility>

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
    // Only a cell on the chunk's edge has a neighbour in another chunk. A cube covers its neighbours' sides and
    // darkens the corners of the sides next to it, diagonally too: every chunk within one cell is marked.
    const auto reach = [](int value) {
        const int inChunk = within(value);
        return std::pair { inChunk == 0 ? -1 : 0, inChunk == side - 1 ? 1 : 0 };
    };
    const auto [lowX, highX] = reach(change.cell.x);
    const auto [lowY, highY] = reach(change.cell.y);
    const auto [lowZ, highZ] = reach(change.cell.z);
    for (int x = lowX; x <= highX; x++) {
        for (int y = lowY; y <= highY; y++) {
            for (int z = lowZ; z <= highZ; z++) {
                markChanged(step(chunk, { x, y, z }));
            }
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

void CubeChunks::markEveryChunk()
{
    for (const auto& [chunk, cells] : cellsOfChunk) {
        changed.push_back(chunk);
    }
}

void CubeChunks::clear()
{
    markEveryChunk();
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

void CubeChunks::markAround(const VoxmereScene::Cell& lowest, const VoxmereScene::Cell& highest)
{
    const auto grown = [](int value, int by) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t { value } + by, INT32_MIN, INT32_MAX));
    };
    const Chunk from = chunkOf({ grown(lowest.x, -1), grown(lowest.y, -1), grown(lowest.z, -1) });
    const Chunk to = chunkOf({ grown(highest.x, 1), grown(highest.y, 1), grown(highest.z, 1) });
    const auto span = [](int low, int high) { return static_cast<std::uint64_t>(std::int64_t { high } - low + 1); };
    std::uint64_t area = 0;
    std::uint64_t spanned = 0;
    if (__builtin_mul_overflow(span(from.x, to.x), span(from.y, to.y), &area)
        || __builtin_mul_overflow(area, span(from.z, to.z), &spanned) || spanned > cellsOfChunk.size()) {
        for (const auto& [chunk, cells] : cellsOfChunk) {
            if (chunk.x >= from.x && chunk.x <= to.x && chunk.y >= from.y && chunk.y <= to.y && chunk.z >= from.z
                && chunk.z <= to.z) {
                changed.push_back(chunk);
            }
        }
        return;
    }
    for (int x = from.x; x <= to.x; x++) {
        for (int y = from.y; y <= to.y; y++) {
            for (int z = from.z; z <= to.z; z++) {
                if (cellsOfChunk.contains({ x, y, z })) {
                    changed.push_back({ x, y, z });
                }
            }
        }
    }
}

std::vector<CubeChunks::Face> CubeChunks::faces(const Chunk& chunk, const VoxmereScene::Scene& scene,
                                                bool shadesCorners, const Hidden& hidden) const
{
    std::vector<Face> faces;
    const auto found = cellsOfChunk.find(chunk);
    if (found == cellsOfChunk.end()) {
        return faces;
    }
    // The chunk's cells and the layer of cells round it, by their place from -1 to side along each axis: the
    // chunk's own are known from its cells, far quicker than from the scene's index, and those round it are asked
    // of the scene once each, when first needed. Only neighbours of the chunk's cubes are asked about.
    constexpr int padded = side + 2;
    std::bitset<padded * padded * padded> filled;
    std::bitset<padded * padded * padded> known;
    const auto paddedIndex
        = [](int x, int y, int z) { return static_cast<std::size_t>(((x + 1) * padded + y + 1) * padded + z + 1); };
    const VoxmereScene::Cell lowest { chunk.x * side, chunk.y * side, chunk.z * side };
    const auto cellOf = [&](std::uint16_t index) {
        return VoxmereScene::Cell { lowest.x + index / (side * side), lowest.y + index / side % side,
                                    lowest.z + index % side };
    };
    for (const std::uint16_t index : found->second) {
        if (!hidden || !hidden(cellOf(index))) {
            filled.set(paddedIndex(index / (side * side), index / side % side, index % side));
        }
    }
    const auto holds = [&](const VoxmereScene::Cell& cell) {
        const int x = cell.x - lowest.x;
        const int y = cell.y - lowest.y;
        const int z = cell.z - lowest.z;
        const std::size_t at = paddedIndex(x, y, z);
        const auto inside = [](int value) { return value >= 0 && value < side; };
        if (!inside(x) || !inside(y) || !inside(z)) {
            if (!known[at]) {
                known[at] = true;
                filled[at] = scene.showsCubeAt(cell) && !(hidden && hidden(cell));
            }
        }
        return bool { filled[at] };
    };
    for (const std::uint16_t index : found->second) {
        const VoxmereScene::Cell cell = cellOf(index);
        if (hidden && hidden(cell)) {
            continue;
        }
        std::uint8_t uncovered = 0;
        for (std::uint8_t face = 0; face < sideSteps.size(); face++) {
            uncovered |= holds(step(cell, sideSteps[face])) ? 0 : 1 << face;
        }
        const VoxmereScene::Cube* cube = uncovered ? scene.cubeAt(cell) : nullptr;
        if (!cube) {
            continue;
        }
        for (std::uint8_t face = 0; face < sideSteps.size(); face++) {
            if (uncovered & (1 << face)) {
                faces.push_back(
                    { cell, face, cube->color,
                      shadesCorners ? cornerOcclusion(cell, face, holds) : std::array<std::uint8_t, 4> {} });
            }
        }
    }
    return faces;
}

} // namespace VoxmereEditing
