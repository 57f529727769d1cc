/*
 * Builds outlines, reads their serialized models back through the resource loader and measures the
 * meshes. The cases check the size of the bars, their distance from the cell and the way their
 * triangles face, and count on a box being 24 vertices and 36 indices in a row. Two single tests
 * follow, for a box of several cells and for the object around the model.
 */
#include <Voxmere/CellOutlineBuilder.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <Pelmo/MaterialLibrary.h>
#include <Pelmo/PelmoMesh.h>
#include <Pelmo/PelmoModel.h>
#include <Pelmo/PelmoResourceLoader.h>

#include <SDL2/SDL.h>

#include <glm/glm.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// inner and outer are distances outwards from the cell's faces, so a negative inner reaches into
// the cell. arm is how far a bar runs from a corner along its edge.
struct OutlineCase {
    // Also becomes part of the test's name, where gtest allows letters, digits and underscores.
    std::string name;
    float inner;
    float outer;
    float arm;
    // Boxes in the model and how long each is along its edge.
    int boxes;
    float boxLength;
};

// Found by gtest through the type's namespace; without it a failure would print the struct's
// bytes.
void PrintTo(const OutlineCase& outline, std::ostream* stream) { *stream << outline.name; }

class CellOutlineBuilderCases : public testing::TestWithParam<OutlineCase> {
protected:
    void SetUp() override
    {
        const OutlineCase& outline = GetParam();
        object = Voxmere::CellOutlineBuilder::makeOutline("outline", outline.inner, outline.outer, outline.arm);
        auto model = PelmoResourceLoader::deserializeModel(DrovikUtils::getSerializedModel(object),
                                                           std::make_shared<MaterialLibrary>());
        // A failed assertion in SetUp keeps the test's body from running, so the tests can use
        // mesh without a check.
        ASSERT_EQ(model->meshes.size(), 1u);
        mesh = model->meshes.front();
    }

    glm::vec3 vertex(std::size_t index) const
    {
        const auto& position = mesh->vertices.at(index)->position;
        return { position->x, position->y, position->z };
    }

    std::shared_ptr<VostrelCore::Object> object;
    std::shared_ptr<PelmoMesh> mesh;
};

TEST_P(CellOutlineBuilderCases, IsReadAsOneMeshOfSeparateBoxes)
{
    const OutlineCase& outline = GetParam();
    // Six faces of four corners make 24 vertices, as faces do not share them, and six faces of two
    // triangles make 36 indices.
    EXPECT_EQ(mesh->vertices.size(), static_cast<std::size_t>(outline.boxes * 24));
    EXPECT_EQ(mesh->indices.size(), static_cast<std::size_t>(outline.boxes * 36));
    for (int box = 0; box < outline.boxes; box++) {
        // Starts past any vertex on either side, so the first one read replaces both.
        glm::vec3 low(1e9f);
        glm::vec3 high(-1e9f);
        for (int corner = 0; corner < 24; corner++) {
            low = glm::min(low, vertex(box * 24 + corner));
            high = glm::max(high, vertex(box * 24 + corner));
        }
        std::vector<float> sides { high.x - low.x, high.y - low.y, high.z - low.z };
        // Sorting makes the check independent of the bar's direction: the two thin sides come
        // first and the length last.
        std::sort(sides.begin(), sides.end());
        const float thickness = outline.outer - outline.inner;
        EXPECT_NEAR(sides[0], thickness, 1e-5f) << "box " << box;
        EXPECT_NEAR(sides[1], thickness, 1e-5f) << "box " << box;
        EXPECT_NEAR(sides[2], outline.boxLength, 1e-5f) << "box " << box;
    }
}

TEST_P(CellOutlineBuilderCases, StaysInItsBandRoundTheCell)
{
    const OutlineCase& outline = GetParam();
    for (std::size_t index = 0; index < mesh->vertices.size(); index++) {
        const glm::vec3 point = vertex(index);
        int axesInBand = 0;
        for (int axis = 0; axis < 3; axis++) {
            EXPECT_GE(point[axis], -outline.outer - 1e-5f);
            EXPECT_LE(point[axis], 1 + outline.outer + 1e-5f);
            // How far the point lies outside the cell, which spans 0 to 1, on the nearer side:
            // -0.13 gives 0.13, 1.06 gives 0.06 and 0.5 gives -0.5. At inner or more it is in the
            // band; the two checks above hold it to outer.
            const float beyond = std::max(-point[axis], point[axis] - 1);
            axesInBand += beyond >= outline.inner - 1e-5f ? 1 : 0;
        }
        // Every corner of a bar lies in the band on the two axes across its edge.
        EXPECT_GE(axesInBand, 2) << "vertex " << index;
    }
}

TEST_P(CellOutlineBuilderCases, EveryTriangleFacesAwayFromItsBox)
{
    const OutlineCase& outline = GetParam();
    for (int box = 0; box < outline.boxes; box++) {
        glm::vec3 centre(0);
        for (int corner = 0; corner < 24; corner++) {
            // The mean of the corners is the middle of the box, since each corner of it occurs
            // equally often.
            centre += vertex(box * 24 + corner) / 24.0f;
        }
        for (int triangle = box * 12; triangle < (box + 1) * 12; triangle++) {
            const glm::vec3 a = vertex(mesh->indices[triangle * 3]);
            const glm::vec3 b = vertex(mesh->indices[triangle * 3 + 1]);
            const glm::vec3 c = vertex(mesh->indices[triangle * 3 + 2]);
            // The cross product points to the side from which a, b, c run counterclockwise. A box
            // is convex, so on an outer face that is also the direction from the centre to the
            // triangle; a triangle wound the other way gives a negative product.
            const glm::vec3 normal = glm::cross(b - a, c - a);
            EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - centre), 0) << "triangle " << triangle;
        }
    }
}

// A whole edge runs past the cell at both ends: 1 + 2 * 0.06 = 1.12. Arms of 0.35 leave a gap, so
// each of the 12 edges has two bars. Arms of 0.7 would cover 1.4 of an edge 1.2 long, so they meet
// and become one bar.
INSTANTIATE_TEST_SUITE_P(Outlines, CellOutlineBuilderCases,
                         testing::Values(OutlineCase { "WholeEdgesOnTheCell", -0.03f, 0.06f, 1.0f, 12, 1.12f },
                                         OutlineCase { "CornerMarksClearOfTheCell", 0.06f, 0.13f, 0.35f, 24, 0.35f },
                                         OutlineCase { "ArmsThatMeetMakeWholeEdges", 0.0f, 0.1f, 0.7f, 12, 1.2f }),
                         [](const auto& info) { return info.param.name; });

// A box of 3 by 1 by 2 cells: four bars along each axis, each as long as the box's side and as thin as a cell's.
TEST(CellOutlineBuilder, OutlinesABoxOfCellsWithBarsAsThinAsACells)
{
    const std::array<float, 3> size { 3, 1, 2 };
    // The arm of 100 is longer than any side of this box, so the bars run whole.
    auto object = Voxmere::CellOutlineBuilder::makeOutline("box", 0.02f, 0.07f, 100, size);
    auto model = PelmoResourceLoader::deserializeModel(DrovikUtils::getSerializedModel(object),
                                                       std::make_shared<MaterialLibrary>());
    ASSERT_EQ(model->meshes.size(), 1u);
    const auto& vertices = model->meshes.front()->vertices;
    ASSERT_EQ(vertices.size(), 12u * 24);
    for (int bar = 0; bar < 12; bar++) {
        glm::vec3 low(1e9f);
        glm::vec3 high(-1e9f);
        for (int corner = 0; corner < 24; corner++) {
            const auto& position = vertices[bar * 24 + corner]->position;
            low = glm::min(low, glm::vec3(position->x, position->y, position->z));
            high = glm::max(high, glm::vec3(position->x, position->y, position->z));
        }
        // Bars come in fours: 0 to 3 run along x, 4 to 7 along y and 8 to 11 along z.
        const int along = bar / 4;
        for (int axis = 0; axis < 3; axis++) {
            // Along its edge a bar adds 0.07 at each end, so the side of 3 gives 3.14; across it
            // is 0.07 - 0.02 = 0.05 thick whatever the size.
            const float length = axis == along ? size[axis] + 0.14f : 0.05f;
            EXPECT_NEAR(high[axis] - low[axis], length, 1e-5f) << "bar " << bar << " axis " << axis;
            EXPECT_GE(low[axis], -0.07f - 1e-5f);
            EXPECT_LE(high[axis], size[axis] + 0.07f + 1e-5f);
        }
    }
}

TEST(CellOutlineBuilder, IsAnOutlineObjectWithATransparentTextureAndTheCubesComponents)
{
    auto outline = Voxmere::CellOutlineBuilder::makeOutline("cursor cage", 0.06f, 0.13f, 0.35f);

    EXPECT_EQ(*outline->getClassIdentifier(), "Cursor Outline");
    EXPECT_EQ(*outline->getInstanceIdentifier(), "cursor cage");
    std::vector<std::string> components;
    // Collected in order, so the comparison below fixes the order of the components as well as
    // their kinds.
    for (int index = 0; index < outline->components->size(); index++) {
        components.push_back(*outline->components->objectAtIndex(index)->getClassIdentifier());
    }
    EXPECT_EQ(components, (std::vector<std::string> { "3D Serialized Model", "Surface Material", "Position", "Rotation",
                                                      "Scale", "Brightness" }));
    SDL_Surface* surface = DrovikUtils::getObjectSurfaceMaterial(outline)->material->surface;
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->w, 64);
    Uint8 red, green, blue, alpha;
    // Looks at the first pixel, taken as four bytes.
    SDL_GetRGBA(*static_cast<Uint32*>(surface->pixels), surface->format, &red, &green, &blue, &alpha);
    EXPECT_EQ(alpha, SDL_ALPHA_TRANSPARENT);
}

} // namespace
