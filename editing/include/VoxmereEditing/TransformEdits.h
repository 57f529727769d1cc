#pragma once

#include <VoxmereEditing/Box.h>
#include <VoxmereEditing/CellTransform.h>

#include <VoxmereScene/Cube.h>
#include <VoxmereScene/Model.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <vector>

// Moving cubes of a model as a whole: what move, turn and flip share. Each reads the scene and leaves it as it is.
namespace VoxmereEditing {

// The model's cubes in the box, in the order cubesInBox finds them.
std::vector<VoxmereScene::Cube> cubesOfModelInBox(const VoxmereScene::Scene& scene, const Box& box,
                                                  VoxmereScene::ModelId model);

// One step that takes each of the model's cubes to the transform's image of its cell: the image takes the cube's
// colour, replacing the cube there (one of another model is removed), and every cell a cube leaves that no cube
// comes to is freed. A cube whose image lies beyond the cell limit stays where it is.
std::vector<VoxmereScene::SceneChange> moveCubes(const VoxmereScene::Scene& scene,
                                                 const std::vector<VoxmereScene::Cube>& cubes,
                                                 const CellTransform& transform, VoxmereScene::ModelId model);

} // namespace VoxmereEditing
