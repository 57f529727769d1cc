#pragma once

#include <VostrelCore/Object.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Voxmere {

// Where the placed cubes stand: at most one cube object per integer cell. The cubes are only stored,
// never looked at.
class Field3D {
public:
    // "x;y;z" in plain decimal, so distinct cells always have distinct keys.
    static std::string xyzKey(int x, int y, int z);

    // Null for a free cell.
    std::shared_ptr<VostrelCore::Object> cubeAtXYZ(int x, int y, int z);
    // Replaces the cube of an occupied cell.
    void addCubeAtXYZ(std::shared_ptr<VostrelCore::Object> cube, int x, int y, int z);
    void removeCubeAtXYZ(int x, int y, int z);

    // The lowest layer a cube stands in, found without a walk over the cubes; none in an empty field.
    std::optional<int> lowestY() const;

    // Every cube by its cell's key. Changed through the methods above, which keep the count of cubes per layer.
    std::map<std::string, std::shared_ptr<VostrelCore::Object>> cubes;

private:
    // How many cubes stand in each layer that holds any.
    std::map<int, std::size_t> cubesPerY;
};

} // namespace Voxmere
