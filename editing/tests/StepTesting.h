#pragma once

#include <VoxmereScene/Cube.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace VoxmereEditingTesting {

inline VoxmereScene::Color color(std::uint8_t red) { return { red, 10, 20 }; }

inline VoxmereScene::Scene sceneOf(const std::vector<VoxmereScene::Cube>& cubes)
{
    VoxmereScene::Scene scene;
    for (const auto& cube : cubes) {
        scene.place(cube);
    }
    return scene;
}

// Makes the step in the scene, checking that each change starts from what the cell holds.
inline void applyStep(VoxmereScene::Scene& scene, const std::vector<VoxmereScene::SceneChange>& step)
{
    for (const auto& change : step) {
        const auto* cube = scene.cubeAt(change.cell);
        ASSERT_EQ(cube ? std::optional(cube->color) : std::nullopt, change.before)
            << "cell " << change.cell.x << "," << change.cell.y << "," << change.cell.z;
        scene.remove(change.cell);
        if (change.after) {
            scene.place({ change.cell, *change.after });
        }
    }
}

// The scene's cubes by cell, for comparing scenes whatever their order.
inline std::vector<VoxmereScene::Cube> sortedCubes(const VoxmereScene::Scene& scene)
{
    auto cubes = scene.cubes();
    std::sort(cubes.begin(), cubes.end(), [](const auto& one, const auto& other) { return one.cell < other.cell; });
    return cubes;
}

// The cells a step changes, sorted, each as often as the step changes it.
inline std::vector<VoxmereScene::Cell> changedCells(const std::vector<VoxmereScene::SceneChange>& step)
{
    std::vector<VoxmereScene::Cell> cells;
    for (const auto& change : step) {
        cells.push_back(change.cell);
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

} // namespace VoxmereEditingTesting
