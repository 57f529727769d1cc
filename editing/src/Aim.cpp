#include <VoxmereEditing/Aim.h>

#include <array>
#include <cmath>
#include <limits>

namespace VoxmereEditing {

namespace {

    using VoxmereScene::Cell;

    // The walk along one axis. Every integer but zero is a border between two cells there.
    struct AxisWalk {
        double from = 0;
        double direction = 0;
        int cell = 0;
        double nextBorder = 0;
        // The distance along the line to the next border; infinite when the line runs parallel to the axis.
        double distanceToBorder = std::numeric_limits<double>::infinity();
    };

    // The cell of the points just past `coordinate`, going along `direction`.
    int cellPast(double coordinate, double direction)
    {
        // Only a start exactly on a border needs the direction. Going up from -3 the next points
        // truncate to -2, going down to -3; going down from 3 they truncate to 2.
        const auto whole = static_cast<int>(std::trunc(coordinate));
        if (direction == 0 || whole != coordinate) {
            return whole;
        }
        if (direction > 0) {
            return whole >= 0 ? whole : whole + 1;
        }
        return whole > 0 ? whole - 1 : whole;
    }

    double borderAfter(double border, double direction)
    {
        // Zero is skipped, as the cells on both sides of it are one: going down, the border after
        // 1 is -1.
        const double next = border + (direction > 0 ? 1 : -1);
        return next == 0 ? next + (direction > 0 ? 1 : -1) : next;
    }

    AxisWalk startWalk(double from, double direction)
    {
        AxisWalk walk { from, direction, cellPast(from, direction) };
        if (direction != 0) {
            // Rounds back to the border at or behind the start, then takes the next: from 2.5
            // going up, 2 and then 3.
            walk.nextBorder = borderAfter(direction > 0 ? std::floor(from) : std::ceil(from), direction);
            walk.distanceToBorder = (walk.nextBorder - from) / direction;
        }
        return walk;
    }

    void crossBorder(AxisWalk& walk)
    {
        walk.cell = cellPast(walk.nextBorder, walk.direction);
        walk.nextBorder = borderAfter(walk.nextBorder, walk.direction);
        // Measured from the start each time, so rounding errors do not add up over the walk.
        walk.distanceToBorder = (walk.nextBorder - walk.from) / walk.direction;
    }

    Cell cellOf(const std::array<AxisWalk, 3>& walks) { return { walks[0].cell, walks[1].cell, walks[2].cell }; }

    // Far enough inside the cells a cube may take that no cell of the walk lies beyond them.
    bool isWithinCells(double coordinate)
    {
        // Also keeps the conversions to int in range.
        return std::isfinite(coordinate)
               && std::abs(coordinate) < static_cast<double>(VoxmereScene::cellLimit) - Aim::reach - 2;
    }

} // namespace

std::optional<Aim::Target> Aim::find(const VoxmereScene::Scene& scene, const Vector& from, const Vector& direction,
                                     int groundHeight)
{
    const double length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (!isWithinCells(from.x) || !isWithinCells(from.y) || !isWithinCells(from.z) || !std::isfinite(length)
        || length == 0) {
        return std::nullopt;
    }
    const Vector unit { direction.x / length, direction.y / length, direction.z / length };
    std::array<AxisWalk, 3> walks { startWalk(from.x, unit.x), startWalk(from.y, unit.y), startWalk(from.z, unit.z) };

    double distance = reach;
    bool meetsGround = false;
    if (unit.y < 0 && from.y >= groundHeight && (groundHeight - from.y) / unit.y <= reach) {
        distance = (groundHeight - from.y) / unit.y;
        meetsGround = true;
    }

    bool insideCubes = scene.showsCubeAt(cellOf(walks));
    Cell previous = cellOf(walks);
    for (;;) {
        AxisWalk* nearest = &walks[0];
        for (auto& walk : walks) {
            if (walk.distanceToBorder < nearest->distanceToBorder) {
                nearest = &walk;
            }
        }
        if (nearest->distanceToBorder > distance) {
            break;
        }
        previous = cellOf(walks);
        crossBorder(*nearest);
        const Cell cell = cellOf(walks);
        if (!scene.showsCubeAt(cell)) {
            insideCubes = false;
        } else if (!insideCubes) {
            return Target { cell, previous };
        }
    }
    const Cell ground { walks[0].cell, groundHeight, walks[2].cell };
    if (meetsGround && !scene.showsCubeAt(ground)) {
        return Target { std::nullopt, ground };
    }
    return std::nullopt;
}

} // namespace VoxmereEditing
