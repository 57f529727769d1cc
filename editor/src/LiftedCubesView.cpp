#include <Voxmere/LiftedCubesView.h>

#include <algorithm>
#include <array>

namespace Voxmere {

using VoxmereScene::Cell;

namespace {

    Cell plus(const Cell& cell, const Cell& other) { return { cell.x + other.x, cell.y + other.y, cell.z + other.z }; }
    Cell minus(const Cell& cell, const Cell& other) { return { cell.x - other.x, cell.y - other.y, cell.z - other.z }; }

    constexpr std::array<Cell, 6> sideSteps {
        { { -1, 0, 0 }, { 1, 0, 0 }, { 0, -1, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 0, 0, 1 } }
    };

} // namespace

LiftedCubesView::Shown LiftedCubesView::lift(const VoxmereEditing::LiftedCubes& lifted, const Cell& cursor)
{
    auto cells = std::make_shared<std::unordered_set<Cell, VoxmereScene::CellHash>>();
    cells->reserve(lifted.cubes().size());
    Cell highest = lifted.lowest();
    for (const auto& cube : lifted.cubes()) {
        cells->insert(cube.cell);
        highest
            = { std::max(highest.x, cube.cell.x), std::max(highest.y, cube.cell.y), std::max(highest.z, cube.cell.z) };
    }
    std::vector<VostrelEngine::CommonTraits::BoxFace> faces;
    for (const auto& cube : lifted.cubes()) {
        const Cell from = minus(cube.cell, lifted.lowest());
        for (std::size_t side = 0; side < sideSteps.size(); side++) {
            if (!cells->contains(plus(cube.cell, sideSteps[side]))) {
                faces.push_back({ { from.x, from.y, from.z },
                                  static_cast<VostrelEngine::CommonTraits::BoxFace::Side>(side),
                                  { cube.color.red, cube.color.green, cube.color.blue } });
            }
        }
    }
    return { lifted, std::move(cells), std::move(faces), highest, cursor };
}

void LiftedCubesView::remake(const Shown& shown, bool whereTheyStand, ChunkMeshes& chunks)
{
    const Cell& lowest = shown.lifted.lowest();
    if (whereTheyStand) {
        chunks.remakeAround(lowest, shown.highest);
    }
    chunks.remakeAround(shown.landing, plus(shown.highest, minus(shown.landing, lowest)));
}

void LiftedCubesView::show(const std::optional<VoxmereEditing::LiftedCubes>& lifted, const Cell& cursor,
                           ChunkMeshes& chunks, DrovikRenderer& renderer)
{
    if (!lifted && !shown) {
        return;
    }
    if (shown && lifted && shown->landing == cursor && shown->lifted == *lifted) {
        return;
    }
    const bool sameLift = shown && lifted && shown->lifted == *lifted;
    if (shown) {
        remake(*shown, !sameLift, chunks);
    }
    if (!lifted) {
        shown.reset();
        chunks.hide(nullptr);
        renderer.showBoxFaces(group, {});
        return;
    }
    if (sameLift) {
        shown->landing = cursor;
    } else {
        shown = lift(*lifted, cursor);
    }
    remake(*shown, !sameLift, chunks);
    const Cell shift = minus(cursor, lifted->lowest());
    chunks.hide([cells = shown->cells, shift](const Cell& cell) {
        return cells->contains(cell) || cells->contains(minus(cell, shift));
    });
    auto faces = shown->faces;
    for (auto& face : faces) {
        face.cell = { face.cell[0] + cursor.x, face.cell[1] + cursor.y, face.cell[2] + cursor.z };
    }
    renderer.showBoxFaces(group, faces);
}

} // namespace Voxmere
