/*
 * Asks MeshBoxSides::of which triangle meshes form a closed box, and what it reports for those
 * that do: a low corner, a size and a side number for each vertex. The tests start from the same
 * one-unit cube, edit its vertices or indices in place, repack it and then ask again. A mesh that
 * is no such box must give an empty result.
 */
#include "RendererTestSupport.h"

#include <Pelmo/MeshBoxSides.h>

#include <algorithm>
#include <functional>

using namespace PelmoTests;
using Pelmo::MeshBoxSides;

namespace {

std::shared_ptr<PelmoMesh> cubeMesh() { return makeCubeMesh(std::make_shared<PelmoMaterial>(makeSurface(red))); }

// Needed after an edit to vertices or indices and before the mesh goes to MeshBoxSides::of.
void repack(PelmoMesh& mesh) { mesh.updateGlData(); }

TEST(MeshBoxSides, TheEditorsCubeIsABoxWithFourVerticesASide)
{
    const auto box = MeshBoxSides::of(*cubeMesh());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->low, (std::array<float, 3> { 0, 0, 0 }));
    EXPECT_EQ(box->size, (std::array<float, 3> { 1, 1, 1 }));
    // The faces come +y, -x, +x, +z, -z, -y, four corners each.
    const std::int8_t sides[] = { 3, 0, 1, 5, 4, 2 };
    ASSERT_EQ(box->vertexSides.size(), 24u);
    for (std::size_t vertex = 0; vertex < 24; vertex++) {
        // A side number is twice the axis, plus one for the positive direction. Vertex 9 belongs
        // to face 9 / 4 = 2, which is +x, so side 1.
        EXPECT_EQ(box->vertexSides[vertex], sides[vertex / 4]) << "vertex " << vertex;
    }
}

TEST(MeshBoxSides, AStretchedAndMovedBoxIsOne)
{
    auto mesh = cubeMesh();
    for (auto& vertex : mesh->vertices) {
        // x from 0 to 1 becomes -1 to 2, and z becomes 2 to 2.5. These values are exact in a
        // float, so the results can be compared with ==.
        vertex->position->x = vertex->position->x * 3 - 1;
        vertex->position->z = vertex->position->z * 0.5f + 2;
    }
    repack(*mesh);
    const auto box = MeshBoxSides::of(*mesh);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->low, (std::array<float, 3> { -1, 0, 2 }));
    EXPECT_EQ(box->size, (std::array<float, 3> { 3, 1, 0.5f }));
}

TEST(MeshBoxSides, MeshesThatAreNoClosedBoxAreNone)
{
    const struct {
        const char* name;
        std::function<void(PelmoMesh&)> change;
    } cases[] = {
        { "a face missing", [](PelmoMesh& mesh) { mesh.indices.resize(mesh.indices.size() - 6); } },
        { "a face turned inwards",
          [](PelmoMesh& mesh) {
              // Swapping two corners of a triangle reverses its winding but leaves the area it
              // covers unchanged.
              std::swap(mesh.indices[0], mesh.indices[1]);
              std::swap(mesh.indices[3], mesh.indices[4]);
          } },
        // Each triangle leaves out a corner next to the other's: a quarter of the face stays open.
        { "a face half covered",
          [](PelmoMesh& mesh) {
              mesh.indices[0] = 3;
              mesh.indices[1] = 2;
              mesh.indices[2] = 1;
          } },
        { "a triangle inside",
          [](PelmoMesh& mesh) {
              mesh.vertices.push_back(std::make_shared<PelmoVertex>(0.5f, 0.5f, 0.5f, 0, 0));
              // The vertex goes in first, so size() - 1 is its index.
              mesh.indices.insert(mesh.indices.end(), { 0, 1, std::uint16_t(mesh.vertices.size() - 1) });
          } },
        { "flat",
          [](PelmoMesh& mesh) {
              for (auto& vertex : mesh.vertices) {
                  vertex->position->y = 0;
              }
          } },
        { "corners shared by the sides",
          [](PelmoMesh& mesh) {
              // The second face's first corner, (0, 0, 0), stands in for the last face's.
              std::replace(mesh.indices.begin() + 30, mesh.indices.end(), std::uint16_t(20), std::uint16_t(4));
          } },
        { "an index past the vertices", [](PelmoMesh& mesh) { mesh.indices[5] = 99; } },
        { "no triangles", [](PelmoMesh& mesh) { mesh.indices.clear(); } },
    };
    for (const auto& testCase : cases) {
        // A fresh cube for each case keeps the changes from adding up.
        auto mesh = cubeMesh();
        testCase.change(*mesh);
        repack(*mesh);
        EXPECT_FALSE(MeshBoxSides::of(*mesh)) << testCase.name;
    }
}

} // namespace
