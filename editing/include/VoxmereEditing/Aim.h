#pragma once

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Scene.h>

#include <optional>

namespace VoxmereEditing {

// What a line of sight from the camera meets: the first cube, or else the top of the ground's plane. The cells
// along the line are walked one by one, nearest first, so the cost depends on the reach and not on the number
// of cubes. A point's cell is its coordinates each truncated toward zero, as the cursor takes it: the cells on
// either side of a zero coordinate are one cell, two units wide.
class Aim {
public:
    struct Vector {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    struct Target {
        // The cube met first; none when the line meets the ground.
        std::optional<VoxmereScene::Cell> cube;
        // The free cell in front of the face met, or the ground's cell met: where a new cube goes.
        VoxmereScene::Cell freeCell;

        friend bool operator==(const Target&, const Target&) = default;
    };

    // How far the line reaches, in units.
    static constexpr double reach = 100;

    // The line starts at `from` and runs along `direction` (any length but zero). The ground is the plane
    // y = groundHeight, met from above in the cell whose floor it is. Cubes round the camera's own cell are
    // passed through until the line leaves them, so the free cell is always free. None when the line meets
    // neither within reach, or would run beyond the cells a cube may take.
    static std::optional<Target> find(const VoxmereScene::Scene& scene, const Vector& from, const Vector& direction,
                                      int groundHeight);
};

} // namespace VoxmereEditing
