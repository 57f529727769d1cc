#pragma once

#include <VoxmereEditing/Box.h>

#include <VoxmereScene/Cube.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <vector>

// The commands over a box of cells. Each reads the scene and returns one step of changes, one for each cell
// that it changes, and leaves the scene as it is.
namespace VoxmereEditing {

// A cube for every free cell of the box.
std::vector<VoxmereScene::SceneChange> fillBox(const VoxmereScene::Scene& scene, const Box& box,
                                               VoxmereScene::Color color);
// A cube for every free cell of the box's six sides; the inside stays as it is.
std::vector<VoxmereScene::SceneChange> hollowBox(const VoxmereScene::Scene& scene, const Box& box,
                                                 VoxmereScene::Color color);
// Every cube of the box removed, in the reverse of the order they are found in.
std::vector<VoxmereScene::SceneChange> clearBox(const VoxmereScene::Scene& scene, const Box& box);
// Every cube of the box in the colour; cubes of that colour already are left out.
std::vector<VoxmereScene::SceneChange> paintBox(const VoxmereScene::Scene& scene, const Box& box,
                                                VoxmereScene::Color color);

// Each cube put into its cell: a new cube in a free cell, the cube there repainted where its colour differs.
// Cubes beyond the cell limit are left out.
std::vector<VoxmereScene::SceneChange> putCubes(const VoxmereScene::Scene& scene,
                                                const std::vector<VoxmereScene::Cube>& cubes);

// The scene's cubes inside the box, found by looking up the box's cells or by going through the scene,
// whichever is fewer; in the order of that walk.
std::vector<VoxmereScene::Cube> cubesInBox(const VoxmereScene::Scene& scene, const Box& box);

// Within the cells the editor places cubes in.
bool withinCellLimit(const VoxmereScene::Cell& cell);

} // namespace VoxmereEditing
