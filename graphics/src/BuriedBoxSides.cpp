/*
 * Finds the sides of equally sized boxes that other boxes hide, as one byte of side bits a box.
 * The first aligned, covering box fixes a lattice; each box standing exactly on it becomes a cell,
 * and the covering ones are marked in a byte grid. Eroding copies of that grid leaves the cells
 * whose neighbours across an axis are taken too, and a side is buried when the cells before and
 * behind it both pass. Where no lattice or worthwhile grid can be made, the masks stay zero, which
 * hides nothing.
 */
#include <Pelmo/BuriedBoxSides.h>

#include <Pelmo/MeshBoxSides.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <optional>

namespace Pelmo {

namespace {

    using Cell = std::array<long, 3>;

    // Cells far from the first box would make the grid below too large to be worth it.
    constexpr float kFarthestCell = 1 << 20;
    constexpr std::size_t kLargestGrid = std::size_t(1) << 26;

    struct Lattice {
        const BuriedBoxSides::Box* origin = nullptr;
        std::array<float, 3> spacing {};

        std::optional<Cell> cellOf(const BuriedBoxSides::Box& box) const
        {
            // Scales must agree bit for bit, as one spacing serves the whole lattice.
            if (!box.aligned || std::memcmp(box.scale, origin->scale, sizeof box.scale) != 0) {
                return std::nullopt;
            }
            Cell cell;
            for (int axis = 0; axis < 3; axis++) {
                // With origin 1 and spacing 2, a box at 7 is 3 steps away and 1 + 3 * 2 gives 7
                // again; one at 7.5 also rounds to 3 steps but fails that test. The negated
                // comparison refuses NaN too.
                const float steps = std::round((box.translation[axis] - origin->translation[axis]) / spacing[axis]);
                if (!(std::fabs(steps) < kFarthestCell)
                    || origin->translation[axis] + steps * spacing[axis] != box.translation[axis]) {
                    return std::nullopt;
                }
                cell[axis] = long(steps);
            }
            return cell;
        }
    };

    // A box of cells with a cell of room on every side, one byte a cell.
    class Grid {
    public:
        Grid(const Cell& low, const Cell& high)
        {
            for (int axis = 0; axis < 3; axis++) {
                origin[axis] = low[axis] - 1;
                // Cells 0 to 4 give origin -1 and extent 7: five cells and one of room at either
                // end.
                extent[axis] = std::size_t(high[axis] - low[axis] + 3);
            }
        }

        std::size_t volume() const { return extent[0] * extent[1] * extent[2]; }
        void allocate() { cells.assign(volume(), 0); }
        bool contains(const Cell& cell) const
        {
            for (int axis = 0; axis < 3; axis++) {
                // The cells of room count as outside.
                if (cell[axis] <= origin[axis] || cell[axis] >= origin[axis] + long(extent[axis]) - 1) {
                    return false;
                }
            }
            return true;
        }
        std::uint8_t& at(const Cell& cell)
        {
            return cells[index(cell[0] - origin[0], cell[1] - origin[1], cell[2] - origin[2])];
        }

        // Keeps a cell set only where it and its two neighbours along the axis are.
        void erodeAlong(int axis)
        {
            const std::size_t stride = axis == 0 ? 1 : axis == 1 ? extent[0] : extent[0] * extent[1];
            std::vector<std::uint8_t> eroded(cells.size(), 0);
            for (std::size_t z = 0; z < extent[2]; z++) {
                for (std::size_t y = 0; y < extent[1]; y++) {
                    for (std::size_t x = 0; x < extent[0]; x++) {
                        const std::size_t position[3] = { x, y, z };
                        // An edge cell lacks a neighbour, and one stride further would land in
                        // another row or beyond the vector.
                        if (position[axis] == 0 || position[axis] + 1 == extent[axis]) {
                            continue;
                        }
                        const std::size_t here = index(x, y, z);
                        // Read from the old cells, so that a cell cleared in this pass does not
                        // clear its neighbours in turn.
                        eroded[here] = cells[here - stride] & cells[here] & cells[here + stride];
                    }
                }
            }
            cells.swap(eroded);
        }

    private:
        std::size_t index(std::size_t x, std::size_t y, std::size_t z) const
        {
            return (z * extent[1] + y) * extent[0] + x;
        }

        Cell origin {};
        std::array<std::size_t, 3> extent {};
        std::vector<std::uint8_t> cells;
    };

} // namespace

std::vector<std::uint8_t> BuriedBoxSides::find(const std::vector<Box>& boxes, const std::array<float, 3>& size)
{
    std::vector<std::uint8_t> masks(boxes.size(), 0);
    Lattice lattice;
    for (const Box& box : boxes) {
        if (box.aligned && box.covers) {
            lattice.origin = &box;
            break;
        }
    }
    if (!lattice.origin) {
        return masks;
    }
    for (int axis = 0; axis < 3; axis++) {
        lattice.spacing[axis] = lattice.origin->scale[axis] * size[axis];
        // Written so that NaN fails as well; cellOf() divides by this.
        if (!(lattice.spacing[axis] > 0)) {
            return masks;
        }
    }

    std::vector<std::optional<Cell>> cells(boxes.size());
    Cell low { LONG_MAX, LONG_MAX, LONG_MAX };
    Cell high { LONG_MIN, LONG_MIN, LONG_MIN };
    for (std::size_t index = 0; index < boxes.size(); index++) {
        cells[index] = lattice.cellOf(boxes[index]);
        if (cells[index] && boxes[index].covers) {
            for (int axis = 0; axis < 3; axis++) {
                low[axis] = std::min(low[axis], (*cells[index])[axis]);
                high[axis] = std::max(high[axis], (*cells[index])[axis]);
            }
        }
    }
    // Nothing is allocated yet. 100 boxes allow 65536 cells, since 6400 is less; 2000 boxes allow
    // 128000.
    Grid grid(low, high);
    // A thin scatter of boxes over a wide space buries nothing worth the grid.
    if (grid.volume() > std::max<std::size_t>(boxes.size() * 64, 1 << 16) || grid.volume() > kLargestGrid) {
        return masks;
    }
    grid.allocate();
    for (std::size_t index = 0; index < boxes.size(); index++) {
        if (cells[index] && boxes[index].covers) {
            grid.at(*cells[index]) = 1;
        }
    }
    // For each axis, the cells whose whole ring of neighbours across that axis is taken.
    std::array<Grid, 3> ringed { grid, grid, grid };
    for (int axis = 0; axis < 3; axis++) {
        // Two passes leave a cell set only if the 3 by 3 square around it, across the axis, is
        // full.
        ringed[axis].erodeAlong((axis + 1) % 3);
        ringed[axis].erodeAlong((axis + 2) % 3);
    }

    for (std::size_t index = 0; index < boxes.size(); index++) {
        // A box that does not cover took no part in the bounds, so its cell may lie outside the
        // grid.
        if (!cells[index] || !grid.contains(*cells[index])) {
            continue;
        }
        for (int side = 0; side < MeshBoxSides::kSides; side++) {
            Grid& ring = ringed[MeshBoxSides::axisOf(side)];
            Cell neighbour = *cells[index];
            neighbour[MeshBoxSides::axisOf(side)] += MeshBoxSides::signOf(side);
            // Both 3 by 3 squares, the box's own and the one beyond the side, must be full: 18
            // taken cells.
            if (ring.at(*cells[index]) && grid.contains(neighbour) && ring.at(neighbour)) {
                masks[index] |= std::uint8_t(1 << side);
            }
        }
    }
    return masks;
}

} // namespace Pelmo
