#include "SmallScenes.h"

#include <VoxmereFormats/GreedyMesher.h>

#include <gtest/gtest.h>

#include <array>

namespace {

using VoxmereFormats::Face;
using VoxmereFormats::GreedyMesher;
using VoxmereScene::Cell;
using VoxmereScene::Scene;

std::array<int, 3> minus(const std::array<int, 3>& one, const std::array<int, 3>& other)
{
    return { one[0] - other[0], one[1] - other[1], one[2] - other[2] };
}

std::array<int, 3> cross(const std::array<int, 3>& a, const std::array<int, 3>& b)
{
    return { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
}

// Faces of cubes that no neighbour covers, counted cube by cube.
std::size_t visibleUnitFaces(const VoxmereScene::Scene& scene)
{
    std::size_t faces = 0;
    for (const auto& cube : scene.cubes()) {
        const auto [x, y, z] = cube.cell;
        for (const VoxmereScene::Cell neighbour :
             { VoxmereScene::Cell { x + 1, y, z }, VoxmereScene::Cell { x - 1, y, z },
               VoxmereScene::Cell { x, y + 1, z }, VoxmereScene::Cell { x, y - 1, z },
               VoxmereScene::Cell { x, y, z + 1 }, VoxmereScene::Cell { x, y, z - 1 } }) {
            faces += scene.contains(neighbour) ? 0 : 1;
        }
    }
    return faces;
}

class GreedyMesherTest : public testing::TestWithParam<SmallScenes::SmallScene> { };

// The rectangles cover exactly the visible unit faces, each in its cube's colour, facing out of a cube into
// an empty cell, corners counter-clockwise seen from outside.
TEST_P(GreedyMesherTest, CoversTheVisibleFacesWithOutwardRectanglesOfTheirColour)
{
    const VoxmereScene::Scene scene = GetParam().make();

    const auto mesh = GreedyMesher::mesh(scene);

    std::size_t area = 0;
    for (const auto& part : mesh.parts) {
        for (const Face& face : part.faces) {
            const auto side = minus(face.corners[1], face.corners[0]);
            const auto up = minus(face.corners[3], face.corners[0]);
            const auto normal = cross(side, up);
            const int size = std::abs(normal[0] + normal[1] + normal[2]);
            area += static_cast<std::size_t>(size);
            ASSERT_EQ(normal,
                      (std::array<int, 3> { face.normal[0] * size, face.normal[1] * size, face.normal[2] * size }));
            ASSERT_EQ(minus(face.corners[2], face.corners[1]), up);
            // The unit cell at the rectangle's first corner, behind and in front of it.
            std::array<int, 3> behind = face.corners[0];
            for (int axis = 0; axis < 3; axis++) {
                if (side[axis] < 0 || up[axis] < 0) {
                    behind[axis] -= 1;
                }
                if (face.normal[axis] > 0) {
                    behind[axis] -= 1;
                }
            }
            const VoxmereScene::Cell inside { behind[0], behind[1], behind[2] };
            const VoxmereScene::Cell outside { inside.x + face.normal[0], inside.y + face.normal[1],
                                               inside.z + face.normal[2] };
            ASSERT_NE(scene.cubeAt(inside), nullptr);
            EXPECT_EQ(scene.cubeAt(inside)->color, part.color);
            EXPECT_FALSE(scene.contains(outside));
        }
    }
    EXPECT_EQ(area, visibleUnitFaces(scene));
    if (GetParam().triangles) {
        EXPECT_EQ(mesh.triangleCount(), GetParam().triangles);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, GreedyMesherTest, testing::ValuesIn(SmallScenes::smallScenes()),
                         [](const testing::TestParamInfo<SmallScenes::SmallScene>& info) { return info.param.name; });

TEST(GreedyMesher, ABlockOfOneColourIsTwoTrianglesASide)
{
    const auto mesh = GreedyMesher::mesh(SmallScenes::block(16, [](int, int, int) { return SmallScenes::color(1); }));

    EXPECT_EQ(mesh.triangleCount(), 12u);
    ASSERT_EQ(mesh.parts.size(), 1u);
}

TEST(GreedyMesher, ColoursCyclingAlongTheRowsMergeOnlyWhereTheyRepeat)
{
    // Eight colours in turn along z: the two sides facing z are cut into strips, one colour each.
    const auto mesh
        = GreedyMesher::mesh(SmallScenes::block(16, [](int, int, int z) { return SmallScenes::color(z % 8); }));

    EXPECT_EQ(mesh.parts.size(), 8u);
    // Sides across x and y: 16 strips of one cell each; sides across z: one rectangle each.
    EXPECT_EQ(mesh.triangleCount(), 2u * (4 * 16 + 2));
}

TEST(GreedyMesher, AnEmptySceneHasNoFaces) { EXPECT_EQ(GreedyMesher::mesh(VoxmereScene::Scene()).faceCount(), 0u); }

} // namespace
