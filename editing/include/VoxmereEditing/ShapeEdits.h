#pragma once

#include <VoxmereEditing/Axis.h>
#include <VoxmereEditing/Box.h>

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Color.h>
#include <VoxmereScene/Model.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <cstdint>
#include <vector>

// The shapes drawn in a box and the edits over a brush or a colour. Like the box commands, each reads the scene
// and returns one step, a change for each cell it changes; the shapes place in free cells only. A cell belongs to
// a shape when its centre lies in it, the shape stretched to touch the box's six sides.
namespace VoxmereEditing {

// The ellipsoid the box holds, solid: a ball in a box of equal sides.
std::vector<VoxmereScene::SceneChange> fillEllipsoid(const VoxmereScene::Scene& scene, const Box& box,
                                                     VoxmereScene::Color color);
// Its cells that touch a cell outside it through a face, and no others: the thinnest shell through whose cells no
// path from face to face leads in.
std::vector<VoxmereScene::SceneChange> fillEllipsoidShell(const VoxmereScene::Scene& scene, const Box& box,
                                                          VoxmereScene::Color color);
// The cylinder the box holds, its axis along the one given, its ends on the box's sides across it.
std::vector<VoxmereScene::SceneChange> fillCylinder(const VoxmereScene::Scene& scene, const Box& box, Axis axis,
                                                    VoxmereScene::Color color);
// The cells of the box's four upright sides; the floor and the ceiling between them stay as they are.
std::vector<VoxmereScene::SceneChange> fillWalls(const VoxmereScene::Scene& scene, const Box& box,
                                                 VoxmereScene::Color color);
// How many cells the four upright sides hold.
std::uint64_t cellsOnWalls(const Box& box);

// One cell per step along the axis of the longest extent, the nearest cell on the others, both ends included.
std::vector<VoxmereScene::Cell> lineCells(const VoxmereScene::Cell& from, const VoxmereScene::Cell& to);
// How many cells the line holds.
std::uint64_t lineLength(const VoxmereScene::Cell& from, const VoxmereScene::Cell& to);
std::vector<VoxmereScene::SceneChange>
fillCells(const VoxmereScene::Scene& scene, const std::vector<VoxmereScene::Cell>& cells, VoxmereScene::Color color);

// Every cube of the model of the colour given takes the new colour: in the box, or without one in the whole model.
std::vector<VoxmereScene::SceneChange> replaceColor(const VoxmereScene::Scene& scene, const Box* box,
                                                    VoxmereScene::ModelId model, VoxmereScene::Color from,
                                                    VoxmereScene::Color to);

// The cube of cells a brush of the size covers round its centre: the extra cell of an even size toward +x, +y, +z.
Box brushBox(const VoxmereScene::Cell& centre, int size);

} // namespace VoxmereEditing
