#include <VoxmereEditing/LiftedCubes.h>

#include <algorithm>
#include <cstdint>

namespace VoxmereEditing {

LiftedCubes::LiftedCubes(VoxmereScene::ModelId model, const VoxmereScene::Cell& lowest,
                         std::vector<VoxmereScene::Cube> cubes)
    : liftedModel(model)
    , lowestCorner(lowest)
    , liftedCubes(std::move(cubes))
{
}

CellTransform LiftedCubes::landingAt(const VoxmereScene::Cell& cursor) const
{
    // Cells within the limit differ by no more than an int holds twice over: the shift is clamped by the
    // transform's own clamping of each image.
    const auto difference = [](int to, int from) {
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t { to } - from, INT32_MIN, INT32_MAX));
    };
    return CellTransform::translation({ difference(cursor.x, lowestCorner.x), difference(cursor.y, lowestCorner.y),
                                        difference(cursor.z, lowestCorner.z) });
}

std::string LiftedCubes::statusText() const
{
    const auto count = liftedCubes.size();
    return "lifted " + std::to_string(count) + (count == 1 ? " cube" : " cubes")
           + ": e or click puts down, Escape puts back";
}

} // namespace VoxmereEditing
