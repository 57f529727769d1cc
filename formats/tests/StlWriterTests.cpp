#include "SmallScenes.h"

#include <VoxmereFormats/SceneFormat.h>
#include <VoxmereFormats/StlWriter.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using VoxmereFormats::StlWriter;
using Point = std::array<std::int64_t, 3>;

template <typename T> T valueAt(const std::string& bytes, std::size_t at)
{
    T value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

struct Triangle {
    Point normal;
    std::array<Point, 3> corners;
};

// The triangles of a binary STL; a failure when its length is not the one its count gives.
std::vector<Triangle> trianglesOf(const std::string& bytes)
{
    std::vector<Triangle> triangles;
    if (bytes.size() < 84) {
        ADD_FAILURE() << bytes.size() << " bytes";
        return triangles;
    }
    const auto count = valueAt<std::uint32_t>(bytes, 80);
    EXPECT_EQ(bytes.size(), 84 + 50 * std::size_t { count });
    EXPECT_NE(bytes.substr(0, 5), "solid");
    for (std::size_t at = 84; at + 50 <= bytes.size(); at += 50) {
        const auto point = [&](std::size_t offset) {
            Point result;
            for (std::size_t axis = 0; axis < 3; axis++) {
                result[axis] = static_cast<std::int64_t>(valueAt<float>(bytes, offset + 4 * axis));
            }
            return result;
        };
        triangles.push_back({ point(at), { point(at + 12), point(at + 24), point(at + 36) } });
    }
    return triangles;
}

Point minus(const Point& one, const Point& other)
{
    return { one[0] - other[0], one[1] - other[1], one[2] - other[2] };
}

Point cross(const Point& a, const Point& b)
{
    return { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
}

class StlWriterTest : public testing::TestWithParam<SmallScenes::SmallScene> { };

// What a slicer needs: every edge met once each way (closed, wound alike, no T-junction), each normal the
// winding's, and the volume the cubes'.
TEST_P(StlWriterTest, IsAClosedSurfaceWoundOutwardAroundTheCubes)
{
    const VoxmereScene::Scene scene = GetParam().make();

    const auto writing = VoxmereFormats::SceneFormat::of("part.stl")->write(scene, "part.stl");
    ASSERT_EQ(writing.files.size(), 1u);
    const auto triangles = trianglesOf(writing.files[0].bytes);
    ASSERT_FALSE(triangles.empty());

    std::map<std::pair<Point, Point>, int> edges;
    __int128 sixTimesVolume = 0;
    // Near the corners, so that the products stay small.
    const Point origin = triangles.front().corners[0];
    for (const Triangle& triangle : triangles) {
        const auto& [a, b, c] = triangle.corners;
        // The winding's normal, as long as the triangle is large, points the written normal's way.
        const Point winding = cross(minus(b, a), minus(c, a));
        const std::int64_t along
            = winding[0] * triangle.normal[0] + winding[1] * triangle.normal[1] + winding[2] * triangle.normal[2];
        EXPECT_TRUE(along > 0 && cross(winding, triangle.normal) == (Point { 0, 0, 0 }))
            << winding[0] << "," << winding[1] << "," << winding[2];
        for (std::size_t corner = 0; corner < 3; corner++) {
            edges[{ triangle.corners[corner], triangle.corners[(corner + 1) % 3] }]++;
        }
        const Point ra = minus(a, origin);
        const Point rb = minus(b, origin);
        const Point rc = minus(c, origin);
        const auto wide = [](std::int64_t value) { return static_cast<__int128>(value); };
        sixTimesVolume += wide(ra[0]) * (wide(rb[1]) * rc[2] - wide(rb[2]) * rc[1])
                          + wide(ra[1]) * (wide(rb[2]) * rc[0] - wide(rb[0]) * rc[2])
                          + wide(ra[2]) * (wide(rb[0]) * rc[1] - wide(rb[1]) * rc[0]);
    }
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({ edge.second, edge.first });
        ASSERT_TRUE(reverse != edges.end() && reverse->second == count)
            << "an open edge from " << edge.first[0] << "," << edge.first[1] << "," << edge.first[2];
    }
    EXPECT_TRUE(sixTimesVolume == static_cast<__int128>(6 * scene.size())) << static_cast<long long>(sixTimesVolume);
}

// All but the cubes too far apart for any float corners, which are refused (below).
std::vector<SmallScenes::SmallScene> scenesOfExactCorners()
{
    auto scenes = SmallScenes::smallScenes();
    std::erase_if(scenes,
                  [](const SmallScenes::SmallScene& scene) { return scene.name == std::string("TwoCubesFarApart"); });
    return scenes;
}

INSTANTIATE_TEST_SUITE_P(SmallScenes, StlWriterTest, testing::ValuesIn(scenesOfExactCorners()),
                         [](const testing::TestParamInfo<SmallScenes::SmallScene>& info) { return info.param.name; });

// Floats hold every corner up to 2^24 exactly: a scene that reaches further is moved to 0 and says so, and one
// wider than that is refused.
TEST(StlWriter, AFigureBeyondWhatFloatsHoldIsMovedOrRefused)
{
    const auto& format = *VoxmereFormats::SceneFormat::of("part.stl");
    VoxmereScene::Scene scene;
    scene.place({ { 16777216, -3, 0 }, { 1, 2, 3 } });
    const auto writing = format.write(scene, "part.stl");
    EXPECT_EQ(writing.notes, (std::vector<std::string> {
                                 "STL holds corners up to 16777216 exactly: the figure is moved by -16777216,3,0 so "
                                 "that its lowest corner is at 0,0,0",
                                 "STL holds no colours: the cubes' colours are left out" }));
    std::set<Point> corners;
    for (const Triangle& triangle : trianglesOf(writing.files[0].bytes)) {
        corners.insert(triangle.corners.begin(), triangle.corners.end());
    }
    EXPECT_EQ(corners.size(), 8u);
    EXPECT_EQ(*corners.begin(), (Point { 0, 0, 0 }));
    EXPECT_EQ(*corners.rbegin(), (Point { 1, 1, 1 }));

    scene.place({ { -1, 0, 0 }, { 1, 2, 3 } });
    EXPECT_THROW(format.write(scene, "part.stl"), std::runtime_error);
}

TEST(StlWriter, AnEmptySceneIsAHeaderWithoutTriangles)
{
    const std::string bytes = StlWriter::write({});
    EXPECT_EQ(bytes.size(), 84u);
    EXPECT_EQ(valueAt<std::uint32_t>(bytes, 80), 0u);
}

} // namespace
