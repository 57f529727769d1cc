#pragma once

#include <VoxmereEditing/Axis.h>
#include <VoxmereEditing/Aim.h>
#include <VoxmereEditing/Box.h>
#include <VoxmereEditing/Mirror.h>

#include <VoxmereScene/Cell.h>
#include <VoxmereScene/Color.h>
#include <VoxmereScene/Cube.h>
#include <VoxmereScene/Model.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace VoxmereEditing {

// What a tool sees when its key goes down: built by the editor once a frame. A tool reads it and never the
// editor. While the mirror is on, a tool that edits runs a second time on the mirror image of the context, in
// which at() reflects the cells it names; a tool therefore passes every cell it changes through at().
class ToolContext {
public:
    // The colours of a step as the scene's file keeps them; the step as it is when nothing is given.
    using KeptColors = std::function<std::vector<VoxmereScene::SceneChange>(std::vector<VoxmereScene::SceneChange>)>;

    ToolContext(const VoxmereScene::Scene& scene, const VoxmereScene::Cell& cursor);
    // The scene is held by reference: never a passing one.
    ToolContext(VoxmereScene::Scene&& scene, const VoxmereScene::Cell& cursor) = delete;

    const VoxmereScene::Scene& scene;
    // The cursor's cell, as the user sees it.
    VoxmereScene::Cell cursor;
    // The current model: what a tool places goes into it, and what it removes, paints or moves is its cubes.
    VoxmereScene::ModelId model = VoxmereScene::Model::first;
    // The cube the removal, paint and pick act on: the one aimed at, or the cursor's cell without aim; none while
    // aiming at the ground or at nothing.
    std::optional<VoxmereScene::Cell> actedOn;
    // The free cell in front of the face aimed at; none without aim, and while aiming at the ground or at nothing.
    std::optional<VoxmereScene::Cell> aimedFront;
    // Where the camera looks, any length but zero.
    Aim::Vector viewDirection { 0, 0, -1 };
    // The current colour, as chosen.
    VoxmereScene::Color color;
    // The box from the marked corner to the cursor; none when no corner is marked.
    std::optional<Box> box;
    // The mirror in effect; none when it is off.
    std::optional<Mirror> mirror;
    KeptColors keptColors;
    // The key that started the tool, as the table names it.
    std::string key;

    // The same context seen in the mirror; only while the mirror is on.
    // The axis the view looks along most, either way: x before z before y where they run alike.
    Axis viewAxis() const;

    ToolContext reflected() const;
    bool isReflected() const { return reflecting; }
    VoxmereScene::Cell at(const VoxmereScene::Cell& cell) const;
    Box at(const Box& box) const;
    std::vector<VoxmereScene::Cube> at(const std::vector<VoxmereScene::Cube>& cubes) const;

private:
    bool reflecting = false;
};

} // namespace VoxmereEditing
