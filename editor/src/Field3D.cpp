/*
 * Stores cubes in a map under a text key made from their cell, and counts the cubes of each layer
 * so that the lowest occupied height is known without a scan.
 */
#include <Voxmere/Field3D.h>

namespace Voxmere {

std::string Field3D::xyzKey(int x, int y, int z)
{
    // The separators keep cells apart: without them (1, 23, 4) and (12, 3, 4) would share the key
    // 1234.
    return std::to_string(x) + ";" + std::to_string(y) + ";" + std::to_string(z);
}

std::shared_ptr<VostrelCore::Object> Field3D::cubeAtXYZ(int x, int y, int z)
{
    auto found = cubes.find(xyzKey(x, y, z));
    return found == cubes.end() ? nullptr : found->second;
}

void Field3D::addCubeAtXYZ(std::shared_ptr<VostrelCore::Object> cube, int x, int y, int z)
{
    const bool cellWasFree = cubes.insert_or_assign(xyzKey(x, y, z), std::move(cube)).second;
    if (cellWasFree) {
        // Replacing a cube leaves the count alone.
        cubesPerY[y]++;
    }
}

void Field3D::removeCubeAtXYZ(int x, int y, int z)
{
    if (cubes.erase(xyzKey(x, y, z)) == 0) {
        return;
    }
    // A cube stored into the map directly was never counted.
    auto layer = cubesPerY.find(y);
    if (layer != cubesPerY.end() && --layer->second == 0) {
        // lowestY reads the first entry, so an emptied layer can't stay.
        cubesPerY.erase(layer);
    }
}

std::optional<int> Field3D::lowestY() const
{
    if (cubesPerY.empty()) {
        return std::nullopt;
    }
    return cubesPerY.begin()->first;
}

} // namespace Voxmere
