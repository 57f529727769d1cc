#pragma once

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Color.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <array>
#include <functional>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace VoxmereEditing {

// The cubes of one model of the scene grouped by chunks of 16 by 16 by 16 cells, so that what is drawn of them can
// be made again one chunk at a time, only where the scene changed. A chunk knows which of its cells hold a cube (two
// bytes a cube); colours and neighbours are read from the scene when its faces are made.
class CubeChunks {
public:
    static constexpr int side = 16;

    // A chunk by its lowest cell divided by the side: chunk (0, 0, 0) holds cells 0 to 15 along each axis.
    using Chunk = VoxmereScene::Cell;

    // One side of a cube that no neighbour covers; the sides are numbered -x, +x, -y, +y, -z, +z.
    struct Face {
        VoxmereScene::Cell cell;
        std::uint8_t side;
        VoxmereScene::Color color;
        // Of each corner, as cornerOcclusion gives them; none where corners are not shaded.
        std::array<std::uint8_t, 4> occlusion {};

        friend bool operator==(const Face&, const Face&) = default;
    };

    CubeChunks() = default;
    // It keeps a pointer into its own map.
    CubeChunks(const CubeChunks&) = delete;
    CubeChunks& operator=(const CubeChunks&) = delete;

    static Chunk chunkOf(const VoxmereScene::Cell& cell);

    // Follows a change of the scene (the colour after alone counts: the cell holds a cube or is free): the
    // cell's chunk changes, and so does a neighbour chunk whose cube next to the cell may have been covered or
    // uncovered.
    void apply(const VoxmereScene::SceneChange& change);
    // Every chunk holding a cube counts as changed.
    void markEveryChunk();
    // Every chunk holding a cube within the cells from lowest to highest, or next to them, counts as changed; found
    // through the chunks when there are fewer of them than the cells span.
    void markAround(const VoxmereScene::Cell& lowest, const VoxmereScene::Cell& highest);
    // Every cube goes: each chunk that held one is changed.
    void clear();
    // The chunks changed since the last call, each once, lowest first.
    std::vector<Chunk> takeChanged();
    // Whether a cell is drawn as free whatever it holds.
    using Hidden = std::function<bool(const VoxmereScene::Cell&)>;

    // The sides of the chunk's cubes that no cube of the scene's shown models covers, their corners shaded when asked;
    // none for a chunk without cubes. Hidden cells are taken as free: their cubes have no sides, and cover none.
    std::vector<Face> faces(const Chunk& chunk, const VoxmereScene::Scene& scene, bool shadesCorners = false,
                            const Hidden& hidden = nullptr) const;
    // Chunks holding at least one cube.
    std::size_t size() const { return cellsOfChunk.size(); }

private:
    void markChanged(const Chunk& chunk);

    // The cubes' cells within the chunk, as x * 256 + y * 16 + z, in ascending order.
    std::unordered_map<Chunk, std::vector<std::uint16_t>, VoxmereScene::CellHash> cellsOfChunk;
    // The cells of the chunk that the last change fell in; the map's entries stay where they are until erased.
    Chunk lastChunk;
    std::vector<std::uint16_t>* lastCells = nullptr;
    std::vector<Chunk> changed;
};

} // namespace VoxmereEditing
