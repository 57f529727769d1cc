#pragma once

#include <VoxmereScene/Model.h>
#include <VoxmereScene/Scene.h>

#include <cstddef>
#include <string>

namespace VoxmereEditing {

// The model that edits go into, as the tools and the status line name it.
class CurrentModel {
public:
    // Where the model stands in the scene's order of models; the first place when the scene has no such model.
    static std::size_t positionOf(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model);
    // The model the steps models away, wrapping round at either end.
    static VoxmereScene::ModelId stepped(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model, int steps);
    // "model 2/3 NAME", without a name for a model that has none.
    static std::string named(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model);
    // The same with " (hidden)" after it for a hidden model, but empty for a scene of one model, whose status
    // line names no model.
    static std::string statusText(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model);
    // The line that refuses an edit of a hidden model; empty while it is shown.
    static std::string hiddenRefusal(const VoxmereScene::Scene& scene, VoxmereScene::ModelId model);
};

} // namespace VoxmereEditing
