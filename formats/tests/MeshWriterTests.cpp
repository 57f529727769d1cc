#include "SmallScenes.h"

#include <VoxmereFormats/GltfWriter.h>
#include <VoxmereFormats/GreedyMesher.h>
#include <VoxmereFormats/ObjWriter.h>

#include <VoxmereTesting/ErrorMessage.h>

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using testing::HasSubstr;
using VoxmereFormats::GltfWriter;
using VoxmereFormats::GreedyMesher;
using VoxmereFormats::ObjWriter;
using VoxmereScene::Scene;

VoxmereScene::Scene twoColours()
{
    // The cubes touch at y = 1. The two faces there are left out and the colours keep the others
    // from merging, so 12 - 2 = 10 faces remain, five for each cube.
    VoxmereScene::Scene scene;
    scene.place({ { 0, 0, 0 }, { 255, 0, 0 } });
    scene.place({ { 0, 1, 0 }, { 0, 128, 255 } });
    return scene;
}

std::size_t linesStartingWith(const std::string& text, const std::string& start)
{
    std::istringstream lines(text);
    std::size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        // The start includes the space after the keyword, so counting "v " does not count the "vn
        // " lines.
        count += line.starts_with(start) ? 1 : 0;
    }
    return count;
}

std::uint32_t uint32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value;
    // memcpy reads from any offset without asking for alignment. The caller makes sure that four
    // bytes are there.
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

TEST(ObjWriter, WritesTrianglesOfEveryFaceWithAMaterialForEachColour)
{
    const auto files = ObjWriter::write(GreedyMesher::meshesOfModels(twoColours()), "two.mtl");

    EXPECT_THAT(files.obj, testing::StartsWith("# Voxmere scene: 20 triangles\nmtllib two.mtl\n"));
    EXPECT_EQ(linesStartingWith(files.obj, "v "), 40u);
    EXPECT_EQ(linesStartingWith(files.obj, "vn "), 6u);
    EXPECT_EQ(linesStartingWith(files.obj, "f "), 20u);
    EXPECT_EQ(linesStartingWith(files.obj, "usemtl "), 2u);
    EXPECT_THAT(files.obj, HasSubstr("vn 0 0 -1\no scene\nusemtl colour_ff0000\nv 0 0 0\n"));
    EXPECT_THAT(files.obj, HasSubstr("\nf 37//5 38//5 39//5\nf 37//5 39//5 40//5\n"));
    EXPECT_EQ(files.mtl, "newmtl colour_ff0000\nKd 1.000000 0.000000 0.000000\n\n"
                         "newmtl colour_0080ff\nKd 0.000000 0.501961 1.000000\n\n");
}

// A red cube in the first model, unnamed; "left arm" with a red and a blue cube beside it; an empty model; "head",
// a tab in its name, with a blue cube touching the first model's.
VoxmereScene::Scene threeModels()
{
    VoxmereScene::Scene scene;
    scene.place({ { 0, 0, 0 }, { 255, 0, 0 } });
    const auto arm = scene.addModel({ .name = "left arm", .translation = {} });
    scene.take({ { 5, 0, 0 }, std::nullopt, VoxmereScene::Color { 255, 0, 0 }, arm });
    scene.take({ { 6, 0, 0 }, std::nullopt, VoxmereScene::Color { 0, 0, 255 }, arm });
    scene.addModel({ .name = "empty", .translation = {} });
    const auto head = scene.addModel({ .name = "head\tup", .translation = {} });
    scene.take({ { 0, 1, 0 }, std::nullopt, VoxmereScene::Color { 0, 0, 255 }, head });
    return scene;
}

// "o NAME" of every object in turn, with how many vertices and faces follow it.
std::vector<std::string> objectsOf(const std::string& obj)
{
    std::vector<std::string> objects;
    std::istringstream lines(obj);
    std::size_t vertices = 0;
    std::size_t faces = 0;
    const auto finish = [&] {
        if (!objects.empty()) {
            objects.back() += " " + std::to_string(vertices) + "/" + std::to_string(faces);
        }
        vertices = faces = 0;
    };
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("o ")) {
            finish();
            objects.push_back(line);
        }
        vertices += line.starts_with("v ");
        faces += line.starts_with("f ");
    }
    finish();
    return objects;
}

// Each model is closed on its own: the faces where two models' cubes meet are kept, on both sides.
TEST(ObjWriter, WritesAnObjectForEveryModelWithCubes)
{
    const auto files = ObjWriter::write(GreedyMesher::meshesOfModels(threeModels()), "three.mtl");

    EXPECT_EQ(objectsOf(files.obj),
              (std::vector<std::string> { "o model_1 24/12", "o left_arm 40/20", "o head_up 24/12" }));
    // Vertices are numbered on across objects: the last face ends at the last vertex.
    EXPECT_THAT(files.obj, testing::EndsWith(" 88//5\n"));
    EXPECT_EQ(linesStartingWith(files.mtl, "newmtl "), 2u);
}

// OBJ has no escapes: a name the mtllib line cannot hold as one name is refused; a space inside is read whole.
TEST(ObjWriter, NamesTheLibraryOnOneLineOrRefuses)
{
    const auto mesh = GreedyMesher::meshesOfModels(twoColours());
    EXPECT_THAT(ObjWriter::write(mesh, "my scene.mtl").obj, HasSubstr("\nmtllib my scene.mtl\nvn "));
    for (const std::string& name :
         std::vector<std::string> { "two\nv 0 0 0.mtl", "two\r.mtl", "tab\t.mtl", std::string("nul\0.mtl", 8),
                                    "del\x7f.mtl", " lead.mtl", "" }) {
        EXPECT_THAT(VoxmereTesting::messageOf([&] { ObjWriter::write(mesh, name); }),
                    testing::StartsWith("the material library \""))
            << testing::PrintToString(name);
    }
    EXPECT_EQ(VoxmereTesting::messageOf([&] { ObjWriter::write(mesh, "a\nb\x1b.mtl"); }),
              "the material library \"a\\nb\\x1b.mtl\" cannot be named in an OBJ file: its name must not be empty, "
              "start with a space or hold a control character");
}

TEST(GltfWriter, GlbHoldsTheDocumentAndItsBufferInAlignedChunks)
{
    const auto mesh = GreedyMesher::meshesOfModels(twoColours());
    const std::string glb = GltfWriter::writeGlb(mesh);

    ASSERT_GE(glb.size(), 20u);
    EXPECT_EQ(glb.substr(0, 4), "glTF");
    EXPECT_EQ(uint32At(glb, 4), 2u);
    EXPECT_EQ(uint32At(glb, 8), glb.size());
    const std::uint32_t jsonLength = uint32At(glb, 12);
    EXPECT_EQ(jsonLength % 4, 0u);
    EXPECT_EQ(glb.substr(16, 4), "JSON");
    const auto json = nlohmann::json::parse(glb.substr(20, jsonLength));
    const std::size_t bin = 20 + jsonLength;
    EXPECT_EQ(glb.substr(bin + 4, 4), std::string("BIN\0", 4));
    EXPECT_EQ(uint32At(glb, bin) % 4, 0u);
    EXPECT_EQ(bin + 8 + uint32At(glb, bin), glb.size());
    EXPECT_GE(uint32At(glb, bin), json["buffers"][0]["byteLength"].get<std::uint32_t>());

    const auto& primitives = json["meshes"][0]["primitives"];
    ASSERT_EQ(primitives.size(), 2u);
    const auto& red = json["materials"][primitives[0]["material"].get<int>()];
    EXPECT_EQ(red["name"], "colour_ff0000");
    EXPECT_EQ(red["pbrMetallicRoughness"]["baseColorFactor"], nlohmann::json({ 1.0, 0.0, 0.0, 1.0 }));
    const auto& blue
        = json["materials"][primitives[1]["material"].get<int>()]["pbrMetallicRoughness"]["baseColorFactor"];
    EXPECT_NEAR(blue[1].get<double>(), 0.2158605, 1e-6);
    const auto& indices = json["accessors"][primitives[0]["indices"].get<int>()];
    EXPECT_EQ(indices["count"], 30);
    const auto& positions = json["accessors"][primitives[0]["attributes"]["POSITION"].get<int>()];
    EXPECT_EQ(positions["count"], 20);
    EXPECT_EQ(positions["min"], nlohmann::json({ 0.0, 0.0, 0.0 }));
    EXPECT_EQ(positions["max"], nlohmann::json({ 1.0, 1.0, 1.0 }));
}

// Strict loaders refuse vertex attributes that share a view without a stride.
TEST(GltfWriter, AttributesThatShareAViewHaveItsStride)
{
    const auto json = nlohmann::json::parse(GltfWriter::writeGltf(GreedyMesher::meshesOfModels(twoColours())));

    std::map<int, std::set<int>> attributesOfView;
    for (const auto& primitive : json["meshes"][0]["primitives"]) {
        for (const auto& [name, accessor] : primitive["attributes"].items()) {
            const auto& entry = json["accessors"][accessor.get<int>()];
            EXPECT_EQ(entry["type"], "VEC3") << name;
            EXPECT_EQ(entry["componentType"], 5126) << name;
            attributesOfView[entry["bufferView"].get<int>()].insert(accessor.get<int>());
        }
    }
    ASSERT_FALSE(attributesOfView.empty());
    for (const auto& [view, accessors] : attributesOfView) {
        if (accessors.size() > 1) {
            EXPECT_EQ(json["bufferViews"][view]["byteStride"], 12) << "view " << view;
        }
    }
}

TEST(GltfWriter, GltfEmbedsTheSameBufferAsBase64)
{
    const auto mesh = GreedyMesher::meshesOfModels(twoColours());
    const auto glb = GltfWriter::writeGlb(mesh);
    const auto gltf = nlohmann::json::parse(GltfWriter::writeGltf(mesh));

    const std::string uri = gltf["buffers"][0]["uri"];
    const std::string prefix = "data:application/octet-stream;base64,";
    ASSERT_TRUE(uri.starts_with(prefix));
    const std::size_t length = gltf["buffers"][0]["byteLength"];
    EXPECT_EQ(uri.size() - prefix.size(), (length + 2) / 3 * 4);
    EXPECT_EQ(gltf["accessors"], nlohmann::json::parse(glb.substr(20, uint32At(glb, 12)))["accessors"]);
}

TEST(GltfWriter, WritesANodeForEveryModelWithCubes)
{
    const auto json = nlohmann::json::parse(GltfWriter::writeGltf(GreedyMesher::meshesOfModels(threeModels())));

    EXPECT_EQ(json["scenes"][0]["nodes"], nlohmann::json({ 0, 1, 2 }));
    std::vector<std::string> nodes;
    for (const auto& node : json["nodes"]) {
        const auto& mesh = json["meshes"][node["mesh"].get<int>()];
        std::set<std::string> colours;
        for (const auto& primitive : mesh["primitives"]) {
            colours.insert(json["materials"][primitive["material"].get<int>()]["name"].get<std::string>());
        }
        nodes.push_back(node["name"].get<std::string>() + ": " + std::to_string(colours.size()));
    }
    EXPECT_EQ(nodes, (std::vector<std::string> { "model_1: 1", "left arm: 2", "head\tup: 1" }));
    // One material a colour, shared by the models.
    EXPECT_EQ(json["materials"].size(), 2u);
}

TEST(GltfWriter, AnEmptySceneIsADocumentWithoutMeshes)
{
    const auto json = nlohmann::json::parse(GltfWriter::writeGltf(GreedyMesher::meshesOfModels(VoxmereScene::Scene())));

    EXPECT_EQ(json["asset"]["version"], "2.0");
    EXPECT_FALSE(json.contains("meshes"));
    // A scene's list of nodes is either missing or not empty.
    EXPECT_FALSE(json["scenes"][0].contains("nodes"));
    EXPECT_FALSE(json.contains("buffers"));
}

} // namespace
