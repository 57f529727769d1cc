#include <VoxmereEditing/CubeChunks.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using VoxmereEditing::CubeChunks;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

constexpr Color red { 255, 0, 0 };
constexpr Color blue { 0, 0, 255 };

// A scene and its chunks changed alike, as the editor changes them.
struct Chunked {
    Scene scene;
    CubeChunks chunks;

    // An empty after removes the cube. The colour from before must be read first, as the scene no
    // longer has it once the cube is repainted or removed, and the chunks need both colours to
    // tell a placement, a repaint and a removal apart.
    void change(const Cell& cell, std::optional<Color> after)
    {
        const VoxmereScene::Cube* cube = scene.cubeAt(cell);
        const std::optional<Color> before = cube ? std::optional(cube->color) : std::nullopt;
        if (after && before) {
            scene.repaint(cell, *after);
        } else if (after) {
            scene.place({ cell, *after });
        } else {
            scene.remove(cell);
        }
        chunks.apply({ cell, before, after });
    }

    // Gives the visible sides of one cube by filtering the faces of its chunk. They stay in the
    // order faces returns them, and some tests compare that order too.
    std::vector<std::uint8_t> sidesOf(const Cell& cell) const
    {
        std::vector<std::uint8_t> sides;
        for (const auto& face : chunks.faces(CubeChunks::chunkOf(cell), scene)) {
            if (face.cell == cell) {
                sides.push_back(face.side);
            }
        }
        return sides;
    }
};

TEST(CubeChunks, CellsFallIntoChunksOfSixteenOnBothSidesOfZero)
{
    // The division rounds down, not towards zero: -1 and -16 both fall into chunk -1, and -17 into
    // chunk -2. Rounding towards zero would put -1 into chunk 0 and make that chunk nearly twice
    // as wide.
    const struct {
        Cell cell;
        Cell chunk;
    } cases[] = {
        { { 0, 0, 0 }, { 0, 0, 0 } },     { { 15, 15, 15 }, { 0, 0, 0 } }, { { 16, 0, 31 }, { 1, 0, 1 } },
        { { -1, 0, 0 }, { -1, 0, 0 } },   { { -16, 0, 0 }, { -1, 0, 0 } }, { { -17, 0, 0 }, { -2, 0, 0 } },
        { { 0, -33, 32 }, { 0, -3, 2 } },
    };
    for (const auto& testCase : cases) {
        const Cell chunk = CubeChunks::chunkOf(testCase.cell);
        EXPECT_EQ(chunk, testCase.chunk) << testCase.cell.x << "," << testCase.cell.y << "," << testCase.cell.z;
    }
}

TEST(CubeChunks, ALoneCubeShowsEverySideInItsColour)
{
    Chunked chunked;
    chunked.change({ -1, 2, 3 }, red);
    const auto faces = chunked.chunks.faces({ -1, 0, 0 }, chunked.scene);
    ASSERT_EQ(faces.size(), 6u);
    for (std::uint8_t side = 0; side < 6; side++) {
        // The faces of a cube come in the order of their side numbers, 0 to 5.
        EXPECT_EQ(faces[side], (CubeChunks::Face { { -1, 2, 3 }, side, red })) << "side " << int { side };
    }
    // The cube at x = -1 touches the border of this chunk, but its faces belong to its own chunk
    // only.
    EXPECT_THAT(chunked.chunks.faces({ 0, 0, 0 }, chunked.scene), IsEmpty());
}

// Neighbours in one chunk and across a chunk's border cover each other's sides alike, and a change at a border
// makes the chunk on the other side change too, since its cube's side was covered or uncovered.
TEST(CubeChunks, NeighboursCoverSidesWithinAndAcrossChunks)
{
    const struct {
        const char* name;
        Cell first;
        Cell second;
        std::uint8_t coveredOfFirst;
        std::uint8_t coveredOfSecond;
        std::vector<Cell> changedBySecond;
    } cases[] = {
        { "within a chunk along y", { 3, 4, 5 }, { 3, 5, 5 }, 3, 2, { { 0, 0, 0 } } },
        { "across x at 16",
          { 15, 0, 0 },
          { 16, 0, 0 },
          1,
          0,
          { { 0, -1, -1 },
            { 0, -1, 0 },
            { 0, 0, -1 },
            { 0, 0, 0 },
            { 1, -1, -1 },
            { 1, -1, 0 },
            { 1, 0, -1 },
            { 1, 0, 0 } } },
        { "across z at 0",
          { 0, 1, 0 },
          { 0, 1, -1 },
          4,
          5,
          { { -1, 0, -1 }, { -1, 0, 0 }, { 0, 0, -1 }, { 0, 0, 0 } } },
    };
    for (const auto& testCase : cases) {
        Chunked chunked;
        chunked.change(testCase.first, red);
        chunked.chunks.takeChanged();
        chunked.change(testCase.second, blue);
        EXPECT_EQ(chunked.chunks.takeChanged(), testCase.changedBySecond) << testCase.name;
        const auto sidesBut = [](std::uint8_t covered) {
            std::vector<std::uint8_t> sides;
            for (std::uint8_t side = 0; side < 6; side++) {
                if (side != covered) {
                    sides.push_back(side);
                }
            }
            return sides;
        };
        EXPECT_EQ(chunked.sidesOf(testCase.first), sidesBut(testCase.coveredOfFirst)) << testCase.name;
        EXPECT_EQ(chunked.sidesOf(testCase.second), sidesBut(testCase.coveredOfSecond)) << testCase.name;

        chunked.change(testCase.second, std::nullopt);
        EXPECT_EQ(chunked.sidesOf(testCase.first).size(), 6u) << testCase.name << ": removed again";
        EXPECT_THAT(chunked.sidesOf(testCase.second), IsEmpty()) << testCase.name << ": removed again";
    }
}

TEST(CubeChunks, ARepaintChangesTheColourOfItsFacesAndKeepsTheChunk)
{
    Chunked chunked;
    chunked.change({ 1, 1, 1 }, red);
    chunked.change({ 2, 1, 1 }, red);
    chunked.chunks.takeChanged();
    chunked.change({ 1, 1, 1 }, blue);
    EXPECT_THAT(chunked.chunks.takeChanged(), ElementsAre(Cell { 0, 0, 0 }));
    const auto faces = chunked.chunks.faces({ 0, 0, 0 }, chunked.scene);
    // Two cubes have 12 sides, and the two that touch are hidden, which leaves 10, five for each
    // cube.
    EXPECT_EQ(faces.size(), 10u);
    EXPECT_EQ(std::count_if(faces.begin(), faces.end(), [](const auto& face) { return face.color == blue; }), 5);
    EXPECT_EQ(chunked.chunks.size(), 1u);
}

TEST(CubeChunks, EachChangedChunkIsTakenOnceAndAChunkEmptiedIsForgotten)
{
    Chunked chunked;
    // The row runs through chunks 0, 1 and 2. The cubes at its borders mark the same chunks again
    // and again, yet each is handed over once.
    for (int x = 0; x < 40; x++) {
        chunked.change({ x, 8, 8 }, red);
    }
    EXPECT_THAT(chunked.chunks.takeChanged(),
                ElementsAre(Cell { -1, 0, 0 }, Cell { 0, 0, 0 }, Cell { 1, 0, 0 }, Cell { 2, 0, 0 }));
    EXPECT_THAT(chunked.chunks.takeChanged(), IsEmpty());
    // Chunk -1 was marked, because x = 0 lies on its border, but it holds no cube and isn't
    // counted.
    EXPECT_EQ(chunked.chunks.size(), 3u);
    for (int x = 32; x < 40; x++) {
        chunked.change({ x, 8, 8 }, std::nullopt);
    }
    EXPECT_EQ(chunked.chunks.size(), 2u);
    EXPECT_THAT(chunked.chunks.faces({ 2, 0, 0 }, chunked.scene), IsEmpty());
    // With x = 32 gone, side 1 of the cube at x = 31 shows again; side 0 is still covered by x =
    // 30.
    EXPECT_THAT(chunked.sidesOf({ 31, 8, 8 }), UnorderedElementsAre(1, 2, 3, 4, 5));
}

// A change marks its own chunk, and every chunk across the sides, edges and corners of the cell that lie on its
// chunk's edge: the cube darkens corners of faces there.
TEST(CubeChunks, AChangeMarksTheChunksAcrossTheEdgesItLiesOn)
{
    const struct {
        const char* name;
        Cell cell;
        std::vector<Cell> marked;
    } cases[] = {
        { "inside", { 5, 5, 5 }, { { 0, 0, 0 } } },
        { "lowest corner",
          { 0, 0, 0 },
          { { -1, -1, -1 },
            { -1, -1, 0 },
            { -1, 0, -1 },
            { -1, 0, 0 },
            { 0, -1, -1 },
            { 0, -1, 0 },
            { 0, 0, -1 },
            { 0, 0, 0 } } },
        { "highest corner",
          { 15, 15, 15 },
          { { 0, 0, 0 }, { 0, 0, 1 }, { 0, 1, 0 }, { 0, 1, 1 }, { 1, 0, 0 }, { 1, 0, 1 }, { 1, 1, 0 }, { 1, 1, 1 } } },
        { "below zero, on an edge", { -1, -16, 8 }, { { -1, -2, 0 }, { -1, -1, 0 }, { 0, -2, 0 }, { 0, -1, 0 } } },
        { "inside, below zero", { 40, 3, -20 }, { { 2, 0, -2 } } },
        { "highest below zero", { 40, 3, -17 }, { { 2, 0, -2 }, { 2, 0, -1 } } },
        { "the face across", { 40, 3, -32 }, { { 2, 0, -3 }, { 2, 0, -2 } } },
    };
    for (const auto& test : cases) {
        Chunked chunked;
        chunked.change(test.cell, red);
        EXPECT_EQ(chunked.chunks.takeChanged(), test.marked) << test.name;
        chunked.change(test.cell, std::nullopt);
        EXPECT_EQ(chunked.chunks.takeChanged(), test.marked) << test.name << ", removed";
    }
}

TEST(CubeChunks, AChunkEmptiedAndFilledAgainInARowHoldsItsNewCube)
{
    Chunked chunked;
    chunked.change({ 1, 1, 1 }, red);
    chunked.change({ 1, 1, 1 }, std::nullopt);
    chunked.change({ 2, 1, 1 }, blue);
    // This change goes to chunk 2, between two changes to chunk 0, and the cube after it must
    // still join the one at x = 2.
    chunked.change({ 40, 1, 1 }, red);
    chunked.change({ 3, 1, 1 }, blue);

    EXPECT_EQ(chunked.chunks.size(), 2u);
    EXPECT_THAT(chunked.sidesOf({ 1, 1, 1 }), IsEmpty());
    // Side 0 shows because the first cube at x = 1 is gone, and side 1 is covered by the cube at x
    // = 3. A cube left over from before the chunk was emptied would break the checks here.
    EXPECT_THAT(chunked.sidesOf({ 2, 1, 1 }), UnorderedElementsAre(0, 2, 3, 4, 5));
    EXPECT_THAT(chunked.sidesOf({ 3, 1, 1 }), UnorderedElementsAre(1, 2, 3, 4, 5));
}

} // namespace

namespace {

// The tops of a floor across a chunk's edge, shaded by cubes standing on it in their own chunk and in the next:
// neighbours are read from the chunk's own cells and from the scene alike.
TEST(CubeChunks, ShadedCornersCountCubesInTheChunkAndAcrossItsEdge)
{
    Chunked chunked;
    for (int x = 13; x <= 18; x++) {
        chunked.change({ x, 0, 0 }, red);
    }
    chunked.change({ 14, 1, 0 }, blue);
    chunked.change({ 16, 1, 0 }, blue);
    const auto topOf = [&](const Cell& cell, bool shaded) {
        for (const auto& face : chunked.chunks.faces(CubeChunks::chunkOf(cell), chunked.scene, shaded)) {
            if (face.cell == cell && face.side == 3) {
                return face.occlusion;
            }
        }
        return std::array<std::uint8_t, 4> { 9, 9, 9, 9 };
    };
    using Levels = std::array<std::uint8_t, 4>;
    EXPECT_EQ(topOf({ 13, 0, 0 }, true), (Levels { 0, 1, 0, 1 }));
    EXPECT_EQ(topOf({ 15, 0, 0 }, true), (Levels { 1, 1, 1, 1 }));
    EXPECT_EQ(topOf({ 17, 0, 0 }, true), (Levels { 1, 0, 1, 0 }));
    EXPECT_EQ(topOf({ 18, 0, 0 }, true), (Levels { 0, 0, 0, 0 }));
    EXPECT_EQ(topOf({ 15, 0, 0 }, false), (Levels { 0, 0, 0, 0 }));
}

} // namespace

namespace {

// Beyond its chunk a cube's side is covered by a cube of a shown model only: a hidden model leaves no hole.
TEST(CubeChunks, AHiddenModelsCubeCoversNoSide)
{
    Chunked chunked;
    chunked.change({ 15, 0, 0 }, red);
    const auto other = chunked.scene.addModel({});
    chunked.scene.take({ { 16, 0, 0 }, std::nullopt, blue, other });
    EXPECT_THAT(chunked.sidesOf({ 15, 0, 0 }), ElementsAre(0, 2, 3, 4, 5));
    auto hidden = *chunked.scene.model(other);
    hidden.shown = false;
    chunked.scene.take(VoxmereScene::ModelChange { 1, *chunked.scene.model(other), hidden });
    EXPECT_THAT(chunked.sidesOf({ 15, 0, 0 }), ElementsAre(0, 1, 2, 3, 4, 5));
}

} // namespace
