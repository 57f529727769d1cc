#pragma once

#include <VostrelCore/Object.h>

#include <map>
#include <memory>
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

    std::map<std::string, std::shared_ptr<VostrelCore::Object>> cubes;
};

} // namespace Voxmere
