#include <Voxmere/Field3D.h>

namespace Voxmere {

std::string Field3D::xyzKey(int x, int y, int z)
{
    return std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(z);
}

std::shared_ptr<VostrelCore::Object> Field3D::cubeAtXYZ(int x, int y, int z)
{
    auto found = cubesByKey.find(xyzKey(x, y, z));
    return found == cubesByKey.end() ? nullptr : found->second;
}

void Field3D::addCubeAtXYZ(std::shared_ptr<VostrelCore::Object> cube, int x, int y, int z)
{
    const bool cellWasFree = cubesByKey.insert_or_assign(xyzKey(x, y, z), std::move(cube)).second;
    if (cellWasFree) {
        cubesPerY[y]++;
    }
}

void Field3D::removeCubeAtXYZ(int x, int y, int z)
{
    if (cubesByKey.erase(xyzKey(x, y, z)) == 0) {
        return;
    }
    auto layer = cubesPerY.find(y);
    if (--layer->second == 0) {
        cubesPerY.erase(layer);
    }
}

const Field3D::Cubes& Field3D::cubes() const
{
    return cubesByKey;
}

std::optional<int> Field3D::lowestY() const
{
    if (cubesPerY.empty()) {
        return std::nullopt;
    }
    return cubesPerY.begin()->first;
}

} // namespace Voxmere
