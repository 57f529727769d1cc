#pragma once

#include "CubeFaces.h"

#include <Pelmo/OGLNewAgeRenderer.h>
#include <Pelmo/PelmoMesh.h>
#include <Pelmo/PelmoModel.h>
#include <Pelmo/PelmoObject.h>
#include <VostrelCommonTraits/Color.h>
#include <VostrelCommonTraits/IOSystemParams.h>
#include <VostrelCommonTraits/Image.h>
#include <VostrelCommonTraits/PelmoMaterial.h>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace PelmoTests {

struct RGB {
    int red;
    int green;
    int blue;
};

inline std::ostream& operator<<(std::ostream& stream, const RGB& color)
{
    return stream << "(" << color.red << ", " << color.green << ", " << color.blue << ")";
}

const RGB black { 0, 0, 0 };
const RGB red { 255, 0, 0 };
const RGB green { 0, 255, 0 };
const RGB blue { 0, 0, 255 };

inline std::shared_ptr<IOSystemParams> makeParams(int width, int height, bool windowed = true)
{
    auto params = std::make_shared<IOSystemParams>();
    params->title = std::make_shared<std::string>("PelmoTests");
    params->width = width;
    params->height = height;
    params->windowed = windowed;
    return params;
}

// A 64 by 64 texture of one colour, in the byte order the renderer uploads.
inline SDL_Surface* makeSurface(RGB color, int alpha = 255)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.red, color.green, color.blue, alpha));
    return surface;
}

inline void refill(SDL_Surface* surface, RGB color)
{
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.red, color.green, color.blue, 255));
}

// The editor's unit cube as a mesh of the given material.
inline std::shared_ptr<PelmoMesh> makeCubeMesh(std::shared_ptr<PelmoMaterial> material)
{
    auto mesh = std::make_shared<PelmoMesh>();
    for (const CubeFace& face : cubeFaces) {
        auto first = static_cast<std::uint16_t>(mesh->vertices.size());
        for (int corner = 0; corner < 4; corner++) {
            const float* at = face.corners[corner];
            mesh->vertices.push_back(
                std::make_shared<PelmoVertex>(at[0], at[1], at[2], cubeCornerUVs[corner][0], cubeCornerUVs[corner][1]));
        }
        for (std::uint16_t index : face.triangles) {
            mesh->indices.push_back(first + index);
        }
    }
    mesh->material = material;
    mesh->populateAnimationTransformationMatrices();
    mesh->updateGlData();
    return mesh;
}

inline std::shared_ptr<PelmoObject> makeCube(RGB color, float x, float y, float z, int layer = 1)
{
    auto model = std::make_shared<PelmoModel>();
    model->meshes.push_back(makeCubeMesh(std::make_shared<PelmoMaterial>(makeSurface(color))));
    auto object = std::make_shared<PelmoObject>(model);
    object->position->x = x;
    object->position->y = y;
    object->position->z = z;
    object->layer = layer;
    static int nextID = 1;
    object->id = "cube" + std::to_string(nextID++);
    return object;
}

// A cube flattened to a square of side 1 at depth z; unlike a cube off the view axis it shows no side faces.
inline std::shared_ptr<PelmoObject> makeTile(RGB color, float x, float y, float z, int layer = 1)
{
    auto tile = makeCube(color, x, y, z, layer);
    tile->scale->z = 0.001f;
    return tile;
}

// Screen rectangle, in pixels from the top-left corner, of an upright square facing the camera at the origin that
// looks along -Z, with the projection: focal factor 1/tan(22.5 rad) and the aspect of the 1024 by 576 window.
struct ScreenRect {
    double left;
    double right;
    double top;
    double bottom;
};

inline ScreenRect projectFacingSquare(double left, double right, double bottom, double top, double distance)
{
    const double focal = 1.7925910;
    const double aspect = 1024.0 / 576.0;
    auto column = [&](double x) { return (1 + focal / aspect * x / distance) * 512; };
    auto row = [&](double y) { return (1 - focal * y / distance) * 288; };
    return { column(left), column(right), row(top), row(bottom) };
}

inline RGB colorAt(const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image, int x, int y)
{
    auto color = image->getColorAtXY(x, y);
    return { color->red, color->green, color->blue };
}

inline bool near(RGB actual, RGB expected, int tolerance)
{
    return std::abs(actual.red - expected.red) <= tolerance && std::abs(actual.green - expected.green) <= tolerance
           && std::abs(actual.blue - expected.blue) <= tolerance;
}

struct Patch {
    ScreenRect rect;
    RGB color;
};

// The picture of patches painted in order over the background: every pixel two pixels or more away from every
// patch edge has the colour of the last patch around it; the rims are left to multisampling.
inline testing::AssertionResult shows(const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image,
                                      const std::vector<Patch>& patches, RGB background = black, int tolerance = 1)
{
    const double margin = 2;
    int checked = 0;
    int wrong = 0;
    std::stringstream firstWrong;
    for (int y = 0; y < image->getHeight(); y++) {
        for (int x = 0; x < image->getWidth(); x++) {
            double cx = x + 0.5;
            double cy = y + 0.5;
            RGB expected = background;
            bool onRim = false;
            for (const Patch& patch : patches) {
                const ScreenRect& r = patch.rect;
                bool inside
                    = cx > r.left + margin && cx < r.right - margin && cy > r.top + margin && cy < r.bottom - margin;
                bool outside
                    = cx < r.left - margin || cx > r.right + margin || cy < r.top - margin || cy > r.bottom + margin;
                onRim = onRim || (!inside && !outside);
                if (inside) {
                    expected = patch.color;
                }
            }
            if (onRim) {
                continue;
            }
            checked++;
            RGB actual = colorAt(image, x, y);
            if (!near(actual, expected, tolerance)) {
                if (wrong++ == 0) {
                    firstWrong << " first at (" << x << ", " << y << "): " << actual << " instead of " << expected;
                }
            }
        }
    }
    if (wrong > 0) {
        return testing::AssertionFailure() << wrong << " of " << checked << " pixels wrong;" << firstWrong.str();
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult coversExactly(const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image,
                                              ScreenRect rect, RGB color)
{
    return shows(image, { { rect, color } });
}

// A renderer with its window open at the editor's size.
class OpenRendererTest : public testing::Test {
protected:
    void SetUp() override
    {
        renderer->preInitialize();
        renderer->initializeWindow(makeParams(1024, 576));
    }

    std::shared_ptr<VostrelEngine::CommonTraits::Image> frame()
    {
        renderer->render();
        return renderer->takeScreenshot();
    }

    std::shared_ptr<Pelmo::OGLNewAgeRenderer> renderer = std::make_shared<Pelmo::OGLNewAgeRenderer>();
};

} // namespace PelmoTests

namespace PelmoTests {

// The face at z + 1 of a cube placed at (x, y, z) in front of the camera at the origin. It is the cube's whole
// picture when the cube straddles the view axis.
inline ScreenRect nearFaceOfCubeAt(double x, double y, double z)
{
    return projectFacingSquare(x, x + 1, y, y + 1, -(z + 1));
}

inline ScreenRect faceOfTileAt(double x, double y, double z) { return projectFacingSquare(x, x + 1, y, y + 1, -z); }

} // namespace PelmoTests
