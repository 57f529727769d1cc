#pragma once

#include <VostrelCore/Object.h>

#include <array>
#include <memory>
#include <string>

namespace Voxmere {

// Builds an outline of the unit cell from (0, 0, 0) to (1, 1, 1): twelve thin boxes along its edges, written
// as model text like a cube, with a 64 by 64 texture (transparent until painted) and position, rotation,
// scale and brightness components. Each box covers the band from `inner` to `outer` beyond the cell's faces
// (a negative distance lies inside the cell), so an outline can hug the cell's edges or stand clear of it.
// Each box reaches `arm` along its edge from either corner: whole edges when the arms meet, corner marks
// when they do not. Given a size, the outline is of the box of cells from (0, 0, 0) to that size instead, its bars
// as thin as round one cell.
class CellOutlineBuilder {
public:
    static std::shared_ptr<VostrelCore::Object> makeOutline(const std::string& instanceIdentifier, float inner,
                                                            float outer, float arm,
                                                            const std::array<float, 3>& size = { 1, 1, 1 });
};

} // namespace Voxmere
