#include "VoxBytes.h"

#include <VoxmereFormats/VoxReader.h>
#include <VoxmereFormats/VoxWriter.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace VoxBytes;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;
using VoxmereFormats::VoxReader;
using VoxmereFormats::VoxWriter;
using VoxmereScene::Scene;

std::string realFile(const std::string& name)
{
    std::ifstream stream(std::string(TEST_DATA_DIR) + "/real-vox/" + name, std::ios::binary);
    return { std::istreambuf_iterator<char>(stream), {} };
}

// MAIN's children: id and whole bytes, in file order.
std::vector<std::pair<std::string, std::string>> chunksOf(const std::string& bytes)
{
    std::vector<std::pair<std::string, std::string>> chunks;
    const auto int32At = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t byte = 0; byte < 4; byte++) {
            value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + byte])) << (8 * byte);
        }
        return static_cast<std::size_t>(value);
    };
    const std::size_t end = 20 + int32At(12) + int32At(16);
    for (std::size_t at = 20 + int32At(12); at + 12 <= end && at + 12 <= bytes.size();) {
        const std::size_t size = 12 + int32At(at + 4) + int32At(at + 8);
        chunks.emplace_back(bytes.substr(at, 4), bytes.substr(at, size));
        at += size;
    }
    return chunks;
}

std::string afterMain(const std::string& bytes)
{
    const auto chunks = chunksOf(bytes);
    std::size_t end = 20;
    for (const auto& [id, chunk] : chunks) {
        end += chunk.size();
    }
    return bytes.substr(std::min(end, bytes.size()));
}

// What the scene's objects do not hold: every chunk but models, nodes, the palette and the model count.
std::vector<std::string> keptChunks(const std::string& bytes)
{
    const std::set<std::string> objects { "SIZE", "XYZI", "nTRN", "nGRP", "nSHP", "RGBA", "PACK" };
    std::vector<std::string> kept;
    for (const auto& [id, chunk] : chunksOf(bytes)) {
        if (!objects.contains(id)) {
            kept.push_back(chunk);
        }
    }
    return kept;
}

std::set<std::string> kindsOf(const std::string& bytes)
{
    std::set<std::string> kinds;
    for (const auto& [id, chunk] : chunksOf(bytes)) {
        kinds.insert(id);
    }
    return kinds;
}

std::string describe(const VoxmereScene::Model& model) { return model.name + (model.shown ? "" : " (hidden)"); }

// "x,y,z:red,green,blue in MODEL" of every cube, sorted: thousands compare quickly so.
std::vector<std::string> cubesOf(const Scene& scene)
{
    std::vector<std::string> cubes;
    scene.forEachCube([&](const VoxmereScene::Cube& cube, VoxmereScene::ModelId model) {
        cubes.push_back(std::to_string(cube.cell.x) + "," + std::to_string(cube.cell.y) + ","
                        + std::to_string(cube.cell.z) + ":" + std::to_string(cube.color.red) + ","
                        + std::to_string(cube.color.green) + "," + std::to_string(cube.color.blue) + " in "
                        + describe(*scene.model(model)));
    });
    std::sort(cubes.begin(), cubes.end());
    return cubes;
}

std::vector<std::string> modelsOf(const Scene& scene)
{
    std::vector<std::string> models;
    for (const auto& model : scene.models()) {
        models.push_back(describe(model));
    }
    return models;
}

// The first cube of the scene's first model that holds any.
VoxmereScene::Cube firstCube(const Scene& scene)
{
    std::optional<VoxmereScene::Cube> first;
    scene.forEachCube([&](const VoxmereScene::Cube& cube, VoxmereScene::ModelId model) {
        if (!first && model == scene.models().front().id) {
            first = cube;
        }
    });
    return first.value_or(scene.cubes().front());
}

// A cube of the colour in the first free cell from the first cube on along y, in the first model.
void placeAlongY(Scene& scene, int step, VoxmereScene::Color color)
{
    VoxmereScene::Cell cell = firstCube(scene).cell;
    while (scene.contains(cell)) {
        cell.y += step;
    }
    ASSERT_TRUE(scene.take({ cell, std::nullopt, color, scene.models().front().id }));
}

struct Edit {
    const char* name;
    std::function<void(Scene&)> make;
    // A file without a scene graph cannot place a cube below its model.
    bool needsSceneGraph = false;
};

const std::vector<Edit>& edits()
{
    static const std::vector<Edit> list {
        { "PlaceAbove", [](Scene& scene) { placeAlongY(scene, 1, firstCube(scene).color); } },
        { "PlaceBelow", [](Scene& scene) { placeAlongY(scene, -1, firstCube(scene).color); }, true },
        { "PlaceInANewColour",
          [](Scene& scene) {
              placeAlongY(scene, 1, { 1, 2, 3 });
          } },
        // The new colour takes the index of a palette colour that no voxel holds, which the next cube has.
        { "PlaceANewColourThenTheOneItsIndexHad",
          [](Scene& scene) {
              placeAlongY(scene, 1, { 200, 100, 51 });
              placeAlongY(scene, 1, { 1, 2, 3 });
          } },
        { "Remove", [](Scene& scene) { ASSERT_TRUE(scene.remove(firstCube(scene).cell)); } },
        { "Repaint",
          [](Scene& scene) {
              ASSERT_TRUE(scene.repaint(firstCube(scene).cell, { 250, 1, 2 }));
          } },
        { "HideAndRename",
          [](Scene& scene) {
              VoxmereScene::Model model = scene.models().front();
              model.shown = false;
              model.name = "Renamed";
              ASSERT_TRUE(scene.changeModel(model));
          },
          true },
        { "AddAModel",
          [](Scene& scene) {
              const auto id = scene.addModel({ 0, "Added", true, {} });
              const VoxmereScene::Cell far { scene.bounds()->highest.x + 40, 3, -7 };
              ASSERT_TRUE(scene.take({ far, std::nullopt, VoxmereScene::Color { 9, 8, 7 }, id }));
              ASSERT_TRUE(scene.take({ { far.x + 1, 3, -7 }, std::nullopt, VoxmereScene::Color { 9, 8, 7 }, id }));
          },
          true },
    };
    return list;
}

struct KeptFile {
    const char* name;
    std::string bytes;
    bool sceneGraph = true;
};

std::vector<KeptFile> keptFiles()
{
    const std::string model = size(2, 2, 2) + voxels({ { 0, 0, 0, 1 }, { 1, 1, 1, 7 } });
    return {
        { "Crabby", realFile("vg_crabby.vox") },
        { "VoxCharacter", realFile("vg_vox_character.vox") },
        { "Animation", realFile("vg_animation.0.99.7.1.vox") },
        { "MetalMaterial", realFile("dv_metal-material.vox") },
        { "FramesWithoutSceneGraph", file(model + size(1, 1, 1) + voxels({ { 0, 0, 0, 3 } }) + palette()), false },
        { "UnknownChunksAModelCountAndBytesAfterMain",
          file(chunk("PACK", int32(1)) + chunk("ABCD", "what", chunk("EFGH", "ever")) + model + transform(0, 1, {})
               + group(1, { 2 }) + transform(2, 3, { { "_t", "5 0 0" }, { "_r", "17" } }) + shape(3, 0) + palette())
              + "tail" },
        { "AGroupAtTheRoot",
          file(model + group(0, { 1 }) + transform(1, 2, { { "_t", "-3 2 1" } }) + shape(2, 0) + palette(), 200) },
        { "DefaultPalette",
          file(model + transform(0, 1, {}) + group(1, { 2 }) + transform(2, 3, { { "_t", "0 0 4" } }) + shape(3, 0)) },
    };
}

struct RewriteCase {
    KeptFile file;
    Edit edit;
};

void PrintTo(const RewriteCase& testCase, std::ostream* stream)
{
    *stream << testCase.file.name << " " << testCase.edit.name;
}

std::vector<RewriteCase> rewriteCases()
{
    std::vector<RewriteCase> cases;
    for (const KeptFile& file : keptFiles()) {
        for (const Edit& edit : edits()) {
            if (file.sceneGraph || !edit.needsSceneGraph) {
                cases.push_back({ file, edit });
            }
        }
    }
    return cases;
}

class VoxFileRewriterTest : public testing::TestWithParam<RewriteCase> { };

TEST_P(VoxFileRewriterTest, AnEditedFileReadsBackAsTheSceneWithAllElseAsItWas)
{
    const std::string& original = GetParam().file.bytes;
    const auto reading = VoxReader::read(original);
    ASSERT_TRUE(reading.unchanged()) << testing::PrintToString(reading.notes);
    EXPECT_EQ(VoxWriter::write(reading.scene, reading.otherParts).bytes, original);
    Scene scene = reading.scene;
    GetParam().edit.make(scene);

    const auto writing = VoxWriter::write(scene, reading.otherParts);
    const auto again = VoxReader::read(writing.bytes);

    EXPECT_TRUE(writing.notes.empty()) << writing.notes.front();
    EXPECT_TRUE(again.unchanged()) << testing::PrintToString(again.notes);
    EXPECT_FALSE(again.otherParts.empty());
    EXPECT_EQ(cubesOf(again.scene), cubesOf(scene));
    EXPECT_THAT(modelsOf(again.scene), UnorderedElementsAreArray(modelsOf(scene)));
    EXPECT_EQ(keptChunks(writing.bytes), keptChunks(original));
    // A file without a palette gains one for a new colour.
    EXPECT_THAT(kindsOf(writing.bytes), testing::IsSupersetOf(kindsOf(original)));
    EXPECT_EQ(afterMain(writing.bytes), afterMain(original));
    EXPECT_EQ(VoxWriter::write(again.scene, again.otherParts).bytes, writing.bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, VoxFileRewriterTest, testing::ValuesIn(rewriteCases()),
                         [](const testing::TestParamInfo<RewriteCase>& info) {
                             return std::string(info.param.file.name) + info.param.edit.name;
                         });

TEST(VoxFileRewriter, AModelPlacedMoreThanOnceIsReadAsCubesOfItsOwnAndNotKept)
{
    for (const char* name : { "dv_axes.vox", "vg_8ontop.vox" }) {
        const auto reading = VoxReader::read(realFile(name));

        EXPECT_FALSE(reading.unchanged()) << name;
        EXPECT_TRUE(reading.otherParts.empty()) << name;
        EXPECT_THAT(testing::PrintToString(reading.notes), HasSubstr("placed more than once")) << name;
    }
}

// A .vox model holds 256 cells a side.
TEST(VoxFileRewriter, ACubeBeyondWhatItsModelCanHoldGoesIntoAnObjectOfTheModelsNameBesideIt)
{
    const auto reading = VoxReader::read(realFile("vg_crabby.vox"));
    Scene scene = reading.scene;
    const VoxmereScene::Cell far { firstCube(scene).cell.x + 300, firstCube(scene).cell.y, firstCube(scene).cell.z };
    ASSERT_TRUE(scene.take({ far, std::nullopt, VoxmereScene::Color { 1, 1, 1 }, scene.models().front().id }));

    const auto again = VoxReader::read(VoxWriter::write(scene, reading.otherParts).bytes);

    EXPECT_TRUE(again.unchanged());
    EXPECT_EQ(cubesOf(again.scene), cubesOf(scene));
    std::vector<std::string> models = modelsOf(scene);
    models.push_back(describe(scene.models().front()));
    EXPECT_THAT(modelsOf(again.scene), UnorderedElementsAreArray(models));
}

TEST(VoxFileRewriter, ACubeBeyondTheModelOfAFileWithoutASceneGraphIsRefused)
{
    const auto reading = VoxReader::read(file(size(1, 1, 1) + voxels({ { 0, 0, 0, 1 } }) + palette()));
    for (const VoxmereScene::Cell cell : { VoxmereScene::Cell { -1, 0, -1 }, VoxmereScene::Cell { 256, 0, -1 } }) {
        Scene scene = reading.scene;
        ASSERT_TRUE(scene.place({ cell, { 1, 1, 1 } }));

        EXPECT_THROW(
            {
                try {
                    VoxWriter::write(scene, reading.otherParts);
                } catch (const std::runtime_error& error) {
                    EXPECT_STREQ(error.what(), "a cube lies beyond the cells 0 to 255 of model 0, which a file without "
                                               "a scene graph cannot place");
                    throw;
                }
            },
            std::runtime_error);
    }
}

} // namespace
