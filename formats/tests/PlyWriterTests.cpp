#include "SmallScenes.h"

#include <VoxmereFormats/GreedyMesher.h>
#include <VoxmereFormats/PlyWriter.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using VoxmereFormats::GreedyMesher;
using VoxmereFormats::PlyWriter;

struct Vertex {
    std::array<float, 3> position;
    std::array<int, 3> colour;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

struct Ply {
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

const std::string header = "property float x\nproperty float y\nproperty float z\nproperty uchar red\n"
                           "property uchar green\nproperty uchar blue\n";

// Read as a PLY reader would, from the counts in the header; a failure for a byte too many or too few.
Ply parsed(const std::string& bytes, bool ascii)
{
    Ply ply;
    const std::size_t end = bytes.find("end_header\n");
    if (end == std::string::npos) {
        ADD_FAILURE() << "no end of the header";
        return ply;
    }
    std::istringstream lines(bytes.substr(0, end));
    std::size_t vertices = 0;
    std::size_t faces = 0;
    for (std::string line; std::getline(lines, line);) {
        std::sscanf(line.c_str(), "element vertex %zu", &vertices);
        std::sscanf(line.c_str(), "element face %zu", &faces);
    }
    EXPECT_THAT(bytes.substr(0, end), testing::HasSubstr(header + "element face"));
    const std::string body = bytes.substr(end + 11);
    if (ascii) {
        std::istringstream numbers(body);
        for (std::size_t index = 0; index < vertices; index++) {
            Vertex vertex;
            numbers >> vertex.position[0] >> vertex.position[1] >> vertex.position[2] >> vertex.colour[0]
                >> vertex.colour[1] >> vertex.colour[2];
            ply.vertices.push_back(vertex);
        }
        for (std::size_t index = 0; index < faces; index++) {
            int count = 0;
            std::array<int, 3> triangle {};
            numbers >> count >> triangle[0] >> triangle[1] >> triangle[2];
            EXPECT_EQ(count, 3);
            ply.triangles.push_back(triangle);
        }
        std::string rest;
        EXPECT_FALSE(numbers >> rest) << rest;
        return ply;
    }
    EXPECT_EQ(body.size(), 15 * vertices + 13 * faces);
    if (body.size() != 15 * vertices + 13 * faces) {
        return ply;
    }
    for (std::size_t index = 0; index < vertices; index++) {
        Vertex vertex;
        std::memcpy(vertex.position.data(), body.data() + 15 * index, 12);
        for (std::size_t channel = 0; channel < 3; channel++) {
            vertex.colour[channel] = static_cast<unsigned char>(body[15 * index + 12 + channel]);
        }
        ply.vertices.push_back(vertex);
    }
    for (std::size_t index = 0; index < faces; index++) {
        const char* face = body.data() + 15 * vertices + 13 * index;
        EXPECT_EQ(face[0], 3);
        std::array<int, 3> triangle {};
        std::memcpy(triangle.data(), face + 1, 12);
        ply.triangles.push_back(triangle);
    }
    return ply;
}

class PlyWriterTest : public testing::TestWithParam<SmallScenes::SmallScene> { };

// Both forms hold the same triangles, over corners in range, each triangle's corners in one colour of the
// scene's.
TEST_P(PlyWriterTest, TextAndBinaryHoldTheMeshTrianglesInTheirColours)
{
    const VoxmereScene::Scene scene = GetParam().make();
    const auto mesh = GreedyMesher::mesh(scene);

    const std::string binary = PlyWriter::write(mesh, false);
    const std::string text = PlyWriter::write(mesh, true);
    EXPECT_THAT(binary, testing::StartsWith("ply\nformat binary_little_endian 1.0\n"));
    EXPECT_THAT(text, testing::StartsWith("ply\nformat ascii 1.0\n"));
    const Ply fromBinary = parsed(binary, false);
    const Ply fromText = parsed(text, true);

    EXPECT_EQ(fromBinary.triangles.size(), GetParam().triangles);
    EXPECT_EQ(fromBinary.vertices, fromText.vertices);
    EXPECT_EQ(fromBinary.triangles, fromText.triangles);
    std::vector<std::array<int, 3>> colours;
    for (const auto& cube : scene.cubes()) {
        colours.push_back({ cube.color.red, cube.color.green, cube.color.blue });
    }
    for (const auto& triangle : fromBinary.triangles) {
        for (const int corner : triangle) {
            ASSERT_GE(corner, 0);
            ASSERT_LT(static_cast<std::size_t>(corner), fromBinary.vertices.size());
            EXPECT_EQ(fromBinary.vertices[static_cast<std::size_t>(corner)].colour,
                      fromBinary.vertices[static_cast<std::size_t>(triangle[0])].colour);
        }
        EXPECT_THAT(colours, testing::Contains(fromBinary.vertices[static_cast<std::size_t>(triangle[0])].colour));
    }
}

INSTANTIATE_TEST_SUITE_P(SmallScenes, PlyWriterTest, testing::ValuesIn(SmallScenes::smallScenes()),
                         [](const testing::TestParamInfo<SmallScenes::SmallScene>& info) { return info.param.name; });

} // namespace
