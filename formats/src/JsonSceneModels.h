#pragma once

#include <VoxmereScene/Model.h>
#include <VoxmereScene/Scene.h>

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

// The members that keep a scene's models beside its "cubes": "models", each model's name, whether it is shown
// and its translation, in the scene's order of models; and "cubeModels", runs [model, count] that give each entry
// of "cubes" in turn its model, by its place among "models". A scene whose models are all unnamed and shown has
// neither, as older files have none, and older readers take the cubes of every model as one.
class JsonSceneModels {
public:
    static constexpr std::string_view modelsKey = "models";
    static constexpr std::string_view cubeModelsKey = "cubeModels";

    // `, "models": [...], "cubeModels": [...]`, to follow "cubes"; empty for a scene whose models are all unnamed and
    // shown.
    static std::string write(const VoxmereScene::Scene& scene);
    // Gives the empty scene the models of the members, and the model of each of the entries of "cubes" in turn.
    // Throws with the reason when the members are not as written above: the scene keeps its one model then.
    static std::vector<VoxmereScene::ModelId> read(const nlohmann::json& models, const nlohmann::json& cubeModels,
                                                   std::size_t entries, VoxmereScene::Scene& scene);
};

} // namespace VoxmereFormats
