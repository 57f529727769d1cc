/*
 * Shared scene-building helpers for the frontend tests. cubeModelText writes a model in the
 * serialized text form, makeModelObject wraps such text in a scene object, and makeCube adds a
 * painted surface to it, so a test gets a drawable object of known colour without a model or image
 * file. The RGB type closes the loop: a colour given to paint can be read back from a screenshot
 * with colorAt and compared by value. The functions are inline and the colour constants have
 * internal linkage, so several test sources can include the header.
 */
#pragma once

#include <VostrelEngineGameToolkit/DrovikFactory.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/Factory.h>
#include <VoxmereTesting/Text.h>

#include <VostrelCommonTraits/IOSystemParams.h>
#include <VostrelCommonTraits/Image.h>
#include <VostrelCore/Object.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace FrontendTests {

struct RGB {
    int red;
    int green;
    int blue;

    bool operator==(const RGB&) const = default;
};

// GoogleTest prints a value through operator<< when a comparison fails, so a wrong pixel shows up
// as, for example, "(0, 255, 0)" instead of raw bytes.
inline std::ostream& operator<<(std::ostream& stream, const RGB& color)
{
    return stream << "(" << color.red << ", " << color.green << ", " << color.blue << ")";
}

const RGB black { 0, 0, 0 };
const RGB red { 255, 0, 0 };
const RGB green { 0, 255, 0 };

using VoxmereTesting::text;

// One mesh per texture path; each mesh is the unit cube with its corner at the origin, faces counter-clockwise
// from outside.
inline std::string cubeModelText(std::initializer_list<std::string> texturePaths = { "<No Path>" })
{
    const float faces[6][4][3] = {
        { { 0, 1, 0 }, { 1, 1, 0 }, { 1, 1, 1 }, { 0, 1, 1 } }, { { 0, 0, 0 }, { 0, 1, 0 }, { 0, 1, 1 }, { 0, 0, 1 } },
        { { 1, 1, 0 }, { 1, 0, 0 }, { 1, 0, 1 }, { 1, 1, 1 } }, { { 0, 1, 1 }, { 1, 1, 1 }, { 1, 0, 1 }, { 0, 0, 1 } },
        { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } }, { { 1, 0, 1 }, { 0, 0, 1 }, { 0, 0, 0 }, { 1, 0, 0 } },
    };
    // Corner numbers that split one four-cornered face into two triangles along the diagonal from
    // 0 to 2. Adding face * 4 moves them to a face's own vertices: face 1 gives 6, 4, 7 and 4, 6,
    // 5.
    const std::uint16_t triangles[6] = { 2, 0, 3, 0, 2, 1 };
    const float uvs[4][2] = { { 0, 1 }, { 0, 0 }, { 1, 0 }, { 1, 1 } };
    std::ostringstream model;
    model << "Vostrel Graphics Library Model @ Orvane\nModel version = Mossquill (1.0)\n";
    // Faces do not share vertices, so each mesh has 6 * 4 = 24 vertices and 6 * 2 * 3 = 36
    // indices, the numbers the factory tests expect. An empty list leaves only the two header
    // lines.
    for (const std::string& texturePath : texturePaths) {
        model << "Mesh\n";
        for (const auto& face : faces) {
            for (int corner = 0; corner < 4; corner++) {
                model << "Vertex - x = " << face[corner][0] << ", y = " << face[corner][1]
                      << ", z = " << face[corner][2] << ", u = " << uvs[corner][0] << ", v = " << uvs[corner][1]
                      << "\n";
            }
        }
        for (int face = 0; face < 6; face++) {
            for (int triangle = 0; triangle < 2; triangle++) {
                const std::uint16_t* at = &triangles[triangle * 3];
                model << "Index = " << face * 4 + at[0] << ", " << face * 4 + at[1] << ", " << face * 4 + at[2] << "\n";
            }
        }
        model << "Material - Texture path = " << texturePath << "\n";
    }
    return model.str();
}

// A scene object of the given class with the given model text, at (x, y, z), unrotated, scale 1, brightness 1.
inline std::shared_ptr<VostrelCore::Object>
makeModelObject(const std::string& classIdentifier, const std::string& modelText, float x = 0, float y = 0, float z = 0)
{
    return DrovikFactory::makeOnSceneObject(text(classIdentifier), text(classIdentifier), nullptr, nullptr,
                                            text(modelText), x, y, z, 1, 1, 1, 0, 0, 0, 0);
}

inline void paint(const std::shared_ptr<VostrelEngine::GameToolkit::SurfaceMaterial>& surfaceMaterial, RGB color)
{
    SDL_Surface* surface = surfaceMaterial->material->surface;
    // A null rectangle fills the whole surface. SDL_MapRGBA takes 8-bit channels, so colours must
    // stay within 0 to 255; 256 would wrap to 0.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.red, color.green, color.blue, 255));
    // The fill changes only the pixels in the SDL surface, so the material has to be marked for
    // its texture to be updated as well.
    surfaceMaterial->material->needsTextureUpdate = true;
}

// The editor's kind of cube: one mesh over a painted 64 by 64 surface.
inline std::shared_ptr<VostrelCore::Object> makeCube(RGB color, float x, float y, float z)
{
    // The position is the cube's corner, not its centre: at (-0.5, -0.5, -5) it spans -0.5 to 0.5
    // in x and y, and -5 to -4 in z.
    auto cube = makeModelObject("Cube", cubeModelText(), x, y, z);
    auto surfaceMaterial = VostrelEngine::GameToolkit::Factory::makeSurfaceMaterial(64, 64);
    paint(surfaceMaterial, color);
    cube->addComponent(surfaceMaterial);
    return cube;
}

// The object whose position and rotation (degrees) drive the graphics camera.
inline std::shared_ptr<VostrelCore::Object> makeCamera(float x, float y, float z, float rotationX, float rotationY,
                                                       float rotationZ)
{
    auto camera = std::make_shared<VostrelCore::Object>();
    camera->setClassIdentifier(text("camera"));
    camera->setInstanceIdentifier(text("camera"));
    camera->addComponent(DrovikFactory::makePositionComponent(x, y, z));
    camera->addComponent(DrovikFactory::makeRotationComponent(rotationX, rotationY, rotationZ));
    return camera;
}

// An object with identifiers but no components. It serves both as a plain scene object and, passed
// to addComponent, as a flag that is recognised by its identifier.
inline std::shared_ptr<VostrelCore::Object> makeMarker(const std::string& identifier)
{
    auto marker = std::make_shared<VostrelCore::Object>();
    marker->setClassIdentifier(text(identifier));
    marker->setInstanceIdentifier(text(identifier));
    return marker;
}

inline RGB colorAt(const std::shared_ptr<VostrelEngine::CommonTraits::Image>& image, int x, int y)
{
    auto color = image->getColorAtXY(x, y);
    return { color->red, color->green, color->blue };
}

inline std::shared_ptr<IOSystemParams> editorParams()
{
    auto params = std::make_shared<IOSystemParams>();
    params->title = text("FrontendTests");
    params->width = 1024;
    params->height = 576;
    params->windowed = true;
    return params;
}

} // namespace FrontendTests
