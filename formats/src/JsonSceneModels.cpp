#include "JsonSceneModels.h"

#include <VoxmereScene/Cell.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace VoxmereFormats {

namespace {

    using Json = nlohmann::json;

    // Models that are all unnamed and shown tell nothing a user made apart, such as the blocks a .vox writer
    // splits one model into; their translations move nothing, the cubes standing in the scene's cells. Such a
    // scene is written as older files are.
    bool plain(const std::vector<VoxmereScene::Model>& models)
    {
        return std::all_of(models.begin(), models.end(),
                           [](const VoxmereScene::Model& model) { return model.name.empty() && model.shown; });
    }

    std::string modelText(const VoxmereScene::Model& model)
    {
        const auto& [x, y, z] = model.translation;
        // A name that is not UTF-8, as a .vox file may give, cannot be JSON: its bad bytes become U+FFFD.
        return "{\"name\": " + Json(model.name).dump(-1, ' ', false, Json::error_handler_t::replace)
               + ", \"shown\": " + (model.shown ? "true" : "false") + ", \"translation\": [" + std::to_string(x) + ","
               + std::to_string(y) + "," + std::to_string(z) + "]}";
    }

    void refuse(const std::string& reason)
    {
        VostrelCore::Utils::throwRuntimeException("The scene's models are not read: " + reason);
    }

    std::int64_t integer(const Json& value, std::int64_t lowest, std::int64_t highest, const std::string& what)
    {
        if (!value.is_number_integer() || value.get<std::int64_t>() < lowest || value.get<std::int64_t>() > highest) {
            refuse(what + " is not a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest));
        }
        return value.get<std::int64_t>();
    }

    VoxmereScene::Model modelOf(const Json& value, std::size_t place)
    {
        const std::string what = "model " + std::to_string(place + 1);
        if (!value.is_object() || value.size() != 3 || !value.contains("name") || !value["name"].is_string()
            || !value.contains("shown") || !value["shown"].is_boolean() || !value.contains("translation")
            || !value["translation"].is_array() || value["translation"].size() != 3) {
            refuse(what + " is not {\"name\": TEXT, \"shown\": true or false, \"translation\": [x,y,z]}");
        }
        VoxmereScene::Model model;
        model.name = value["name"].get<std::string>();
        model.shown = value["shown"].get<bool>();
        const Json& translation = value["translation"];
        const auto cell = [&](std::size_t axis) {
            return static_cast<int>(
                integer(translation[axis], -VoxmereScene::cellLimit, VoxmereScene::cellLimit, what + "'s translation"));
        };
        model.translation = { cell(0), cell(1), cell(2) };
        return model;
    }

} // namespace

std::string JsonSceneModels::write(const VoxmereScene::Scene& scene)
{
    const auto& models = scene.models();
    if (plain(models)) {
        return {};
    }
    std::string text = ", \"" + std::string(modelsKey) + "\": [";
    // The place of each model by its number.
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < models.size(); place++) {
        text += (place ? ", " : "") + modelText(models[place]);
        if (places.size() <= models[place].id) {
            places.resize(models[place].id + 1u);
        }
        places[models[place].id] = place;
    }
    text += "], \"" + std::string(cubeModelsKey) + "\": [";
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    scene.forEachCube([&](const VoxmereScene::Cube&, VoxmereScene::ModelId model) {
        if (runs.empty() || runs.back().first != places[model]) {
            runs.emplace_back(places[model], 0);
        }
        runs.back().second++;
    });
    for (std::size_t run = 0; run < runs.size(); run++) {
        text += (run ? ",[" : "[") + std::to_string(runs[run].first) + "," + std::to_string(runs[run].second) + "]";
    }
    return text + "]";
}

std::vector<VoxmereScene::ModelId> JsonSceneModels::read(const Json& models, const Json& cubeModels,
                                                         std::size_t entries, VoxmereScene::Scene& scene)
{
    constexpr std::size_t mostModels = std::size_t { std::numeric_limits<VoxmereScene::ModelId>::max() } + 1;
    if (!models.is_array() || models.empty() || models.size() > mostModels) {
        refuse("\"models\" is not a list of 1 to " + std::to_string(mostModels) + " models");
    }
    if (!cubeModels.is_array()) {
        refuse("\"cubeModels\" is not a list of [model, count]");
    }
    std::vector<VoxmereScene::Model> read;
    for (std::size_t place = 0; place < models.size(); place++) {
        read.push_back(modelOf(models[place], place));
    }
    std::vector<VoxmereScene::ModelId> entryModels;
    entryModels.reserve(entries);
    for (const Json& run : cubeModels) {
        if (!run.is_array() || run.size() != 2) {
            refuse("a run of \"cubeModels\" is not [model, count]");
        }
        const auto place = integer(run[0], 0, static_cast<std::int64_t>(models.size()) - 1, "a run's model");
        const auto count = integer(run[1], 1, static_cast<std::int64_t>(entries - entryModels.size()),
                                   "a run's count of the cubes left");
        entryModels.insert(entryModels.end(), static_cast<std::size_t>(count),
                           static_cast<VoxmereScene::ModelId>(place));
    }
    if (entryModels.size() != entries) {
        refuse("\"cubeModels\" gives a model to " + std::to_string(entryModels.size()) + " of the "
               + std::to_string(entries) + " cubes");
    }
    // The models take the numbers of their places, the first model's being the scene's own.
    read.front().id = VoxmereScene::Model::first;
    scene.take(VoxmereScene::ModelChange { 0, scene.models().front(), read.front() });
    for (std::size_t place = 1; place < read.size(); place++) {
        scene.addModel(read[place]);
    }
    return entryModels;
}

} // namespace VoxmereFormats
