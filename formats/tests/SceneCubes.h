#pragma once

#include <VoxmereScene/Scene.h>

#include <string>
#include <vector>

// "x,y,z:red,green,blue" of every cube, in scene order: readable in a failed comparison.
inline std::vector<std::string> cubesOf(const VoxmereScene::Scene& scene)
{
    std::vector<std::string> cubes;
    for (const auto& cube : scene.cubes()) {
        cubes.push_back(std::to_string(cube.cell.x) + "," + std::to_string(cube.cell.y) + ","
                        + std::to_string(cube.cell.z) + ":" + std::to_string(cube.color.red) + ","
                        + std::to_string(cube.color.green) + "," + std::to_string(cube.color.blue));
    }
    return cubes;
}
