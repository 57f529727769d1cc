#include "RendererTestSupport.h"

#include <array>
#include <set>
#include <sstream>
#include <vector>

using namespace PelmoTests;
using VostrelEngine::CommonTraits::BoxFace;

namespace {

const RGB palette[] = { { 255, 255, 255 }, { 255, 255, 0 },  { 0, 255, 255 }, { 0, 255, 0 },
                        { 255, 0, 255 },   { 200, 120, 40 }, { 0, 0, 255 },   { 0, 0, 0 } };

// A few cubes on the grid, each with its colour: drawn as objects or as the box faces that no other covers.
struct Cubes {
    std::vector<std::array<int, 3>> cells;
    std::vector<RGB> colours;

    void add(std::array<int, 3> cell, RGB colour)
    {
        cells.push_back(cell);
        colours.push_back(colour);
    }

    std::vector<BoxFace> uncoveredFaces(std::size_t from, std::size_t to) const
    {
        const std::set<std::array<int, 3>> taken(cells.begin(), cells.end());
        std::vector<BoxFace> faces;
        for (std::size_t index = from; index < to; index++) {
            for (int side = 0; side < 6; side++) {
                std::array<int, 3> neighbour = cells[index];
                neighbour[side / 2] += side % 2 ? 1 : -1;
                if (!taken.contains(neighbour)) {
                    const RGB& colour = colours[index];
                    faces.push_back({ cells[index],
                                      static_cast<BoxFace::Side>(side),
                                      { static_cast<std::uint8_t>(colour.red), static_cast<std::uint8_t>(colour.green),
                                        static_cast<std::uint8_t>(colour.blue) } });
                }
            }
        }
        return faces;
    }
};

class BoxFaceGroupsTest : public OpenRendererTest {
protected:
    // A block with a notch out of one corner and a cube standing alone, in colours cycling through the palette.
    Cubes scene() const
    {
        Cubes cubes;
        int n = 0;
        for (int x = -3; x < 2; x++) {
            for (int y = -4; y < 0; y++) {
                for (int z = -9; z < -5; z++) {
                    if (x == 1 && y == -1 && z == -6) {
                        continue;
                    }
                    cubes.add({ x, y, z }, palette[n++ % 8]);
                }
            }
        }
        cubes.add({ 3, 0, -8 }, palette[5]);
        return cubes;
    }

    std::shared_ptr<VostrelEngine::CommonTraits::Image> frameOfObjects(const Cubes& cubes)
    {
        std::vector<std::shared_ptr<PelmoObject>> objects;
        for (std::size_t index = 0; index < cubes.cells.size(); index++) {
            const auto& cell = cubes.cells[index];
            objects.push_back(makeCube(cubes.colours[index], float(cell[0]), float(cell[1]), float(cell[2])));
            renderer->addObject(objects.back());
        }
        auto image = frame();
        for (const auto& object : objects) {
            renderer->removeObject(object);
        }
        return image;
    }

    // The cubes in two groups, the way chunks split a scene: faces between the groups are covered all the same.
    std::shared_ptr<VostrelEngine::CommonTraits::Image> frameOfFaces(const Cubes& cubes)
    {
        const std::size_t half = cubes.cells.size() / 2;
        renderer->showBoxFaces({ 0, 0, 0 }, cubes.uncoveredFaces(0, half));
        renderer->showBoxFaces({ 1, 0, 0 }, cubes.uncoveredFaces(half, cubes.cells.size()));
        auto image = frame();
        renderer->showBoxFaces({ 0, 0, 0 }, {});
        renderer->showBoxFaces({ 1, 0, 0 }, {});
        return image;
    }

    // Alike but along edges: the corners are placed by another sum of the same products, which may round the other
    // way, and where two cubes' faces meet in a hollow their depths lie closer than the depth buffer tells apart
    // (the near plane is very near), so which face shows there depends on the order of drawing: a sliver of a face
    // a pixel wide may show in one frame and not in the other. A differing pixel of the faces must show a colour
    // that the objects show within three pixels (never a crack through to what is behind), and few may differ.
    static testing::AssertionResult samePixels(const std::shared_ptr<VostrelEngine::CommonTraits::Image>& objects,
                                               const std::shared_ptr<VostrelEngine::CommonTraits::Image>& faces)
    {
        const auto same
            = [](const RGB& a, const RGB& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; };
        constexpr int reach = 3;
        const auto shownBeside
            = [&](const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image, int x, int y, const RGB& colour) {
                  for (int dy = -reach; dy <= reach; dy++) {
                      for (int dx = -reach; dx <= reach; dx++) {
                          const int nx = x + dx, ny = y + dy;
                          if (nx >= 0 && ny >= 0 && nx < image->getWidth() && ny < image->getHeight()
                              && same(colorAt(image, nx, ny), colour)) {
                              return true;
                          }
                      }
                  }
                  return false;
              };
        int differing = 0;
        int lit = 0;
        for (int y = 0; y < objects->getHeight(); y++) {
            for (int x = 0; x < objects->getWidth(); x++) {
                const RGB a = colorAt(objects, x, y);
                const RGB b = colorAt(faces, x, y);
                lit += a.red + a.green + a.blue > 0;
                if (same(a, b)) {
                    continue;
                }
                differing++;
                if (!shownBeside(objects, x, y, b)) {
                    return testing::AssertionFailure() << "at (" << x << ", " << y << "): " << b << " from faces, " << a
                                                       << " from objects, which shows no " << b << " near it";
                }
            }
        }
        if (lit < 1000) {
            return testing::AssertionFailure() << "the cubes are out of sight: " << lit << " pixels lit";
        }
        if (differing * 200 > lit) {
            return testing::AssertionFailure() << differing << " of " << lit << " lit pixels differ";
        }
        return testing::AssertionSuccess() << differing << " edge pixels differ";
    }
};

// Alike, flat and shaded, from views that see the block's sides, top and bottom.
TEST_F(BoxFaceGroupsTest, FacesDrawTheSamePixelsAsTheCubesObjects)
{
    const struct {
        const char* name;
        float pitch;
        float yaw;
        bool shaded;
    } views[] = {
        { "straight on", 0, 0, false },
        { "from the left, above", 25, -20, false },
        { "shaded", 25, -20, true },
        { "shaded, from the right, below", -30, 35, true },
    };
    const Cubes cubes = scene();
    for (const auto& view : views) {
        renderer->camera->rotation->x = view.pitch;
        renderer->camera->rotation->y = view.yaw;
        renderer->useSettings({ .shadesFaces = view.shaded });
        const auto objects = frameOfObjects(cubes);
        EXPECT_TRUE(samePixels(objects, frameOfFaces(cubes))) << view.name;
    }
}

TEST_F(BoxFaceGroupsTest, AGroupShownAgainReplacesItsFacesAndNoneRemovesIt)
{
    const Cubes cubes = scene();
    const auto empty = frame();
    renderer->showBoxFaces({ 0, 0, 0 }, cubes.uncoveredFaces(0, cubes.cells.size()));
    const auto whole = frame();
    Cubes alone;
    alone.add({ 3, 0, -8 }, palette[5]);
    renderer->showBoxFaces({ 0, 0, 0 }, alone.uncoveredFaces(0, 1));
    EXPECT_TRUE(samePixels(frameOfObjects(alone), frame()));
    renderer->showBoxFaces({ 0, 0, 0 }, {});
    const auto none = frame();
    int differing = 0;
    for (int y = 0; y < 576; y++) {
        for (int x = 0; x < 1024; x++) {
            const RGB a = colorAt(none, x, y);
            const RGB b = colorAt(empty, x, y);
            differing += a.red != b.red || a.green != b.green || a.blue != b.blue;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(samePixels(frameOfObjects(cubes), whole));
}

// A frame that shows nothing new is not drawn while frames are not kept; new faces are.
TEST_F(BoxFaceGroupsTest, ShownFacesMakeTheNextFrameDrawn)
{
    renderer->useSettings({ .keepsFrames = false });
    renderer->render();
    const std::size_t shown = renderer->framesShown();
    renderer->render();
    EXPECT_EQ(renderer->framesShown(), shown);
    Cubes alone;
    alone.add({ 0, 0, -5 }, palette[1]);
    renderer->showBoxFaces({ 0, 0, 0 }, alone.uncoveredFaces(0, 1));
    renderer->render();
    EXPECT_EQ(renderer->framesShown(), shown + 1);
    renderer->render();
    EXPECT_EQ(renderer->framesShown(), shown + 1);
}

} // namespace

namespace {

// One side facing the camera with some corners darkened: with corners shaded the light runs from the dark corners
// and the side is split along its brighter diagonal, so that the middle, on that diagonal, stays lit; without, the
// side is drawn as if no corner were dark, pixel for pixel.
TEST_F(BoxFaceGroupsTest, CornersAreShadedOnlyWhenAskedAndSplitAlongTheBrighterDiagonal)
{
    using Levels = std::array<std::uint8_t, 4>;
    const auto faceWith = [](const Levels& occlusion) {
        return std::vector<BoxFace> { { { -1, -1, -5 }, BoxFace::towardsPositiveZ, { 200, 200, 200 }, occlusion } };
    };
    const ScreenRect rect = nearFaceOfCubeAt(-1, -1, -5);
    // By fractions of the side from its left and its bottom.
    const auto at = [&](const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image, double across, double up) {
        return colorAt(image, static_cast<int>(rect.left + across * (rect.right - rect.left)),
                       static_cast<int>(rect.bottom - up * (rect.bottom - rect.top)));
    };
    const auto frameOf = [&](const Levels& occlusion) {
        renderer->showBoxFaces({ 0, 0, 0 }, faceWith(occlusion));
        return frame();
    };

    renderer->useSettings({ .shadesCorners = true });
    const auto plain = frameOf({ 0, 0, 0, 0 });
    EXPECT_EQ(at(plain, 0.5, 0.5).red, 200);
    // Corner 0 is the lowest along x and y: the bottom left.
    const auto oneDark = frameOf({ 3, 0, 0, 0 });
    EXPECT_LT(at(oneDark, 0.1, 0.1).red, 130);
    EXPECT_EQ(at(oneDark, 0.9, 0.9).red, 200);
    EXPECT_EQ(at(oneDark, 0.5, 0.5).red, 200);
    // Two dark corners across from each other, either way: the split runs between the lit ones.
    for (const Levels& occlusion : { Levels { 3, 0, 0, 3 }, Levels { 0, 3, 3, 0 } }) {
        EXPECT_GE(at(frameOf(occlusion), 0.5, 0.5).red, 195) << int { occlusion[0] };
    }

    renderer->useSettings({ .shadesCorners = false });
    const auto unshaded = frameOf({ 3, 2, 1, 3 });
    renderer->showBoxFaces({ 0, 0, 0 }, {});
    for (int y = 0; y < unshaded->getHeight(); y++) {
        for (int x = 0; x < unshaded->getWidth(); x++) {
            ASSERT_EQ(colorAt(unshaded, x, y).red, colorAt(plain, x, y).red) << x << ", " << y;
        }
    }
}

// Two faces side by side in one plane: with the edges drawn, the pixels along their shared border and their outer
// borders are dark and their middles keep their colour; without, the plane is one colour across the border.
TEST_F(BoxFaceGroupsTest, EdgesDarkenTheBordersOfEverySideOnlyWhenDrawn)
{
    const std::vector<BoxFace> faces { { { -1, -1, -5 }, BoxFace::towardsPositiveZ, { 200, 200, 200 } },
                                       { { 0, -1, -5 }, BoxFace::towardsPositiveZ, { 200, 200, 200 } } };
    const ScreenRect left = nearFaceOfCubeAt(-1, -1, -5);
    const ScreenRect right = nearFaceOfCubeAt(0, -1, -5);
    const int row = static_cast<int>((left.top + left.bottom) / 2);
    const int border = static_cast<int>(right.left);
    renderer->showBoxFaces({ 0, 0, 0 }, faces);
    const auto plain = frame();
    renderer->drawCubeEdges(true);
    const auto edged = frame();
    renderer->drawCubeEdges(false);
    const auto plainAgain = frame();
    renderer->showBoxFaces({ 0, 0, 0 }, {});

    const struct {
        const char* where;
        int x;
        int y;
        bool dark;
    } points[] = {
        { "the left face's middle", static_cast<int>((left.left + left.right) / 2), row, false },
        { "the right face's middle", static_cast<int>((right.left + right.right) / 2), row, false },
        { "the shared border", border, row, true },
        { "the left face's outer border", static_cast<int>(left.left) + 1, row, true },
        { "the faces' top border", border + 20, static_cast<int>(left.top) + 1, true },
    };
    for (const auto& point : points) {
        EXPECT_EQ(colorAt(plain, point.x, point.y).red, 200) << point.where;
        EXPECT_EQ(colorAt(plainAgain, point.x, point.y).red, 200) << point.where;
        const int red = colorAt(edged, point.x, point.y).red;
        if (point.dark) {
            EXPECT_LT(red, 150) << point.where;
        } else {
            EXPECT_EQ(red, 200) << point.where;
        }
    }
}

} // namespace
