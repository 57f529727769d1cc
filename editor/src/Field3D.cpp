#include <Voxmere/Field3D.h>

namespace Voxmere {

std::string Field3D::xyzKey(int x, int y, int z)
{
    return std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(z);
}

std::shared_ptr<VostrelCore::Object> Field3D::cubeAtXYZ(int x, int y, int z)
{
    auto found = cubes.find(xyzKey(x, y, z));
    return found == cubes.end() ? nullptr : found->second;
}

void Field3D::addCubeAtXYZ(std::shared_ptr<VostrelCore::Object> cube, int x, int y, int z)
{
    cubes[xyzKey(x, y, z)] = std::move(cube);
}

void Field3D::removeCubeAtXYZ(int x, int y, int z)
{
    cubes.erase(xyzKey(x, y, z));
}

} // namespace Voxmere
