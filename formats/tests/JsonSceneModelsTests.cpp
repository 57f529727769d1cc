#include <VoxmereFormats/JsonSceneReader.h>
#include <VoxmereFormats/JsonSceneWriter.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VoxmereFormats::JsonSceneReader;
using VoxmereFormats::JsonSceneWriter;
using VoxmereScene::Model;
using VoxmereScene::ModelId;
using VoxmereScene::Scene;

// The model of each cube, in the scene's order.
std::vector<ModelId> cubeModels(const Scene& scene)
{
    std::vector<ModelId> models;
    scene.forEachCube([&](const VoxmereScene::Cube&, ModelId model) { models.push_back(model); });
    return models;
}

// A scene's models are written after its cubes and read back as they were, each cube in its own model; the other
// members follow them.
TEST(JsonSceneModels, AScenesModelsAreWrittenAfterItsCubesAndReadBackAsTheyWere)
{
    Scene scene;
    scene.take(VoxmereScene::ModelChange { 0, Model {}, Model { 0, "Body", true, {} } });
    const ModelId head = scene.addModel({ 0, "Head \"top\"", false, { 1, -2, 3 } });
    const ModelId empty = scene.addModel({ 0, "", true, {} });
    scene.place({ { 0, 0, 0 }, { 1, 2, 3 } });
    scene.take({ { 0, 1, 0 }, std::nullopt, VoxmereScene::Color { 4, 5, 6 }, head });
    scene.take({ { 0, 2, 0 }, std::nullopt, VoxmereScene::Color { 7, 8, 9 }, head });
    scene.place({ { 0, 3, 0 }, { 1, 2, 3 } });
    const VoxmereFormats::OtherPart title { "\"title\"", "\"Figure\"" };

    const std::string text = JsonSceneWriter::write(scene, std::span(&title, 1));
    EXPECT_EQ(text, "{\"cubes\": [[0,0,0,1,2,3],[0,1,0,4,5,6],[0,2,0,7,8,9],[0,3,0,1,2,3]], \"models\": ["
                    "{\"name\": \"Body\", \"shown\": true, \"translation\": [0,0,0]}, "
                    "{\"name\": \"Head \\\"top\\\"\", \"shown\": false, \"translation\": [1,-2,3]}, "
                    "{\"name\": \"\", \"shown\": true, \"translation\": [0,0,0]}], "
                    "\"cubeModels\": [[0,1],[1,2],[0,1]], \"title\": \"Figure\"}");

    const auto reading = JsonSceneReader().read(text);
    EXPECT_TRUE(reading.unchanged());
    EXPECT_EQ(reading.scene.models(), scene.models());
    EXPECT_EQ(reading.scene.cubes(), scene.cubes());
    EXPECT_EQ(cubeModels(reading.scene), (std::vector<ModelId> { Model::first, head, head, Model::first }));
    ASSERT_EQ(reading.otherParts.size(), 1u) << "the models are the scene's, not other members";
    EXPECT_EQ(reading.otherParts.front().name, title.name);
    EXPECT_EQ(JsonSceneWriter::write(reading.scene, reading.otherParts), text);
    EXPECT_EQ(reading.scene.freeModelId(), empty + 1);
}

// An older file, without models, is one model, and a scene of one plain model is written as older files are.
TEST(JsonSceneModels, AFileWithoutModelsIsOneModelWrittenAsBefore)
{
    const std::string older = R"({"cubes": [[0,0,0,1,2,3],[5,0,0,1,2,3]]})";
    const auto reading = JsonSceneReader().read(older);
    EXPECT_TRUE(reading.unchanged());
    EXPECT_EQ(reading.scene.models(), std::vector<Model> { Model {} });
    EXPECT_EQ(JsonSceneWriter::write(reading.scene), older);
    const auto parsed = JsonSceneReader().read(R"({"cubes": [[0,0,0,1,2,3]], "models": [{"name": "",
        "shown": true, "translation": [0,0,0]}], "cubeModels": [[0,1]]})");
    EXPECT_TRUE(parsed.unchanged());
    EXPECT_EQ(JsonSceneWriter::write(parsed.scene), R"({"cubes": [[0,0,0,1,2,3]]})");
}

// Models that cannot be read are named in a note, and every cube is read into one model: nothing is lost, and
// the file is not taken as read whole.
TEST(JsonSceneModels, ModelsThatCannotBeReadLeaveEveryCubeInOneModelWithANote)
{
    const std::string model = R"({"name": "A", "shown": true, "translation": [0,0,0]})";
    const struct {
        const char* name;
        std::string members;
        std::string note;
    } cases[] = {
        { "models not a list", R"("models": 3, "cubeModels": [[0,2]])",
          R"(The scene's models are not read: "models" is not a list of 1 to 65536 models)" },
        { "no models", R"("cubeModels": [[0,2]])",
          R"(The scene's models are not read: "models" is not a list of 1 to 65536 models)" },
        { "no runs", R"("models": [)" + model + "]",
          R"(The scene's models are not read: "cubeModels" is not a list of [model, count])" },
        { "a model without its flag", R"("models": [{"name": "A", "translation": [0,0,0]}], "cubeModels": [[0,2]])",
          R"(The scene's models are not read: model 1 is not {"name": TEXT, "shown": true or false, "translation": [x,y,z]})" },
        { "a model with another member",
          R"("models": [{"name": "A", "shown": true, "translation": [0,0,0], "x": 1}], "cubeModels": [[0,2]])",
          R"(The scene's models are not read: model 1 is not {"name": TEXT, "shown": true or false, "translation": [x,y,z]})" },
        { "a translation beyond the cells",
          R"("models": [{"name": "A", "shown": true, "translation": [0,0,16777217]}], "cubeModels": [[0,2]])",
          "The scene's models are not read: model 1's translation is not a whole number from -16777216 to "
          "16777216" },
        { "a run of a model not there", R"("models": [)" + model + R"(], "cubeModels": [[1,2]])",
          "The scene's models are not read: a run's model is not a whole number from 0 to 0" },
        { "a run not a pair", R"("models": [)" + model + R"(], "cubeModels": [[0,1,1]])",
          R"(The scene's models are not read: a run of "cubeModels" is not [model, count])" },
        { "runs of too many cubes", R"("models": [)" + model + R"(], "cubeModels": [[0,3]])",
          "The scene's models are not read: a run's count of the cubes left is not a whole number from 1 to 2" },
        { "runs of too few cubes", R"("models": [)" + model + R"(], "cubeModels": [[0,1]])",
          R"(The scene's models are not read: "cubeModels" gives a model to 1 of the 2 cubes)" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto reading
            = JsonSceneReader().read(R"({"cubes": [[0,0,0,1,2,3],[1,0,0,1,2,3]], )" + test.members + "}");
        EXPECT_EQ(reading.notes, std::vector<std::string> { test.note + "; every cube is read into one model" });
        EXPECT_FALSE(reading.unchanged());
        EXPECT_EQ(reading.scene.size(), 2u);
        EXPECT_EQ(reading.scene.models(), std::vector<Model> { Model {} });
        EXPECT_TRUE(reading.otherParts.empty());
    }
}

} // namespace
