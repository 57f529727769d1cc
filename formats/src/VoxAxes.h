#pragma once

#include <VoxmereScene/Cell.h>

#include <array>
#include <cstdint>

namespace VoxmereFormats {

// A .vox cell index: x, y, z with z up.
using VoxCell = std::array<std::int64_t, 3>;

// .vox scenes stand z up, ours y up. A quarter turn about x takes one to the other and keeps a figure upright
// and its handedness; cells are boxes, so the axis that turns negative moves by one.
inline VoxCell toVox(const VoxmereScene::Cell& cell) { return { cell.x, -std::int64_t { cell.z } - 1, cell.y }; }

inline VoxCell fromVoxToOurs(const VoxCell& cell) { return { cell[0], cell[2], -cell[1] - 1 }; }

} // namespace VoxmereFormats
