/*
 * Writes the mesh of a unit cube as model text and joins it with a surface of one colour into an
 * object. Each wall method hands four corners to putFace, which appends the vertices through
 * putDotAtXYZ and then two triangles through putIndexes, all into modelComponent, which must be
 * set beforehand. The cube's text is built once for the whole process, so cubes differ in surface,
 * identifiers and later in position, which the caller sets. makeCube shares surfaces by colour,
 * while makeCubeWithOwnSurface gives one that may be repainted.
 */
#include <Voxmere/CubeBuilder.h>

#include <VostrelEngineGameToolkit/DrovikFactory.h>
#include <VostrelEngineGameToolkit/Factory.h>
#include <VostrelEngineGameToolkit/SurfaceMaterial.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

namespace Voxmere {

using VostrelEngine::GameToolkit::Factory;
using VostrelEngine::GameToolkit::SurfaceMaterial;

namespace {

    void appendText(DrovikSerializedModel& model, std::string text)
    {
        model.append(std::make_shared<std::string>(std::move(text)));
    }

    // As "%f" writes it in the C locale, whatever locale the process runs in.
    std::string formatNumber(float value)
    {
        // The longest float has 39 digits before the point; with a sign, the point and six
        // decimals that makes 47 characters, so 64 are enough for any finite value.
        char text[64];
#ifdef __EMSCRIPTEN__
        // Emscripten's C++ library has no floating-point to_chars, and its printf knows the C locale alone.
        const int length = std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
        return std::string(text, static_cast<std::size_t>(length));
#else
        // Precision 6 is what "%f" uses by default: 1 becomes "1.000000". The end pointer gives
        // the length, since to_chars writes no terminating zero.
        const auto end
            = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 6);
        return std::string(text, end.ptr);
#endif
    }

    // The usual winding of a face and the one the floor needs to face outward.
    constexpr std::array<std::array<int, 3>, 2> wallTriangles { { { 2, 0, 3 }, { 0, 2, 1 } } };
    // Floor and ceiling list their corners in the same order round the square. The usual winding
    // turns the ceiling's normal to +y, which for the floor would point into the cube; 1, 2, 0
    // turns it to -y. Both tables cut the square along the diagonal from corner 0 to corner 2.
    constexpr std::array<std::array<int, 3>, 2> floorTriangles { { { 1, 2, 0 }, { 3, 0, 2 } } };

    std::shared_ptr<SurfaceMaterial> makeSurfaceOfColour(int r, int g, int b)
    {
        auto surfaceMaterial = Factory::makeSurfaceMaterial(64, 64);
        // A missing material and a missing surface end in the same exception, so the code below
        // can use both freely.
        SDL_Surface* surface = surfaceMaterial->material ? surfaceMaterial->material->surface : nullptr;
        if (surface == nullptr) {
            VostrelCore::Utils::throwRuntimeException("Surface inside of SurfaceMaterial is nullptr");
        }
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b)));
        return surfaceMaterial;
    }

    // Placed cubes are never repainted, so the cubes of one colour paint with one surface; the last of them frees it.
    std::shared_ptr<SurfaceMaterial> sharedSurfaceOfColour(int r, int g, int b)
    {
        // The map holds weak pointers so that it keeps no material alive. An entry whose material
        // is gone stays under its colour and is filled again at the next request.
        static std::map<Uint32, std::weak_ptr<PelmoMaterial>> surfaces;
        // The key is 0xRRGGBB: 255, 128, 0 gives 0xFF8000. Masking keeps the low eight bits of
        // each channel, just as the Uint8 casts of makeSurfaceOfColour do, so the key matches the
        // colour painted even for numbers outside 0 to 255.
        const Uint32 colour = (static_cast<Uint32>(r & 0xFF) << 16) | (static_cast<Uint32>(g & 0xFF) << 8)
                              | static_cast<Uint32>(b & 0xFF);
        auto& shared = surfaces[colour];
        if (auto material = shared.lock()) {
            // Named as a component made with its own surface; every such component shares the one name.
            static const auto identifier = std::make_shared<std::string>("Surface Material");
            // Each cube gets a component of its own round the shared material.
            auto component = std::make_shared<SurfaceMaterial>(material);
            component->setClassIdentifier(identifier);
            component->setInstanceIdentifier(identifier);
            return component;
        }
        auto surfaceMaterial = makeSurfaceOfColour(r, g, b);
        // Stored after the surface is made, so a failure above leaves the entry empty and the next
        // call tries again.
        shared = surfaceMaterial->material;
        return surfaceMaterial;
    }

} // namespace

std::shared_ptr<VostrelCore::Object> CubeBuilder::makeCube(int x, int y, int z, int r, int g, int b)
{
    return makeCubeWithSurface(x, y, z, sharedSurfaceOfColour(r, g, b));
}

// For a cube that will be repainted; through a shared surface the new colour would show on every
// cube of the old one.
std::shared_ptr<VostrelCore::Object> CubeBuilder::makeCubeWithOwnSurface(int x, int y, int z, int r, int g, int b)
{
    return makeCubeWithSurface(x, y, z, makeSurfaceOfColour(r, g, b));
}

std::shared_ptr<std::string> CubeBuilder::unitCubeText()
{
    // Runs at the first call. Six faces of four vertices make 24 vertices and 12 triangles, and
    // since text can only be appended, the header, the faces and the material line must be written
    // in this order.
    static const auto text = [] {
        CubeBuilder builder;
        builder.modelComponent = Factory::makeSerializedModel();
        appendText(*builder.modelComponent,
                   "Vostrel Graphics Library Model @ Orvane\nModel version = Mossquill (1.0)\nMesh");
        builder.putCeilAtXYZ(0, 0, 0);
        builder.putLeftWallAtXYZ(0, 0, 0);
        builder.putRightWallAtXYZ(0, 0, 0);
        builder.putBackWallAtXYZ(0, 0, 0);
        builder.putFrontWallAtXYZ(0, 0, 0);
        builder.putFloorAtXYZ(0, 0, 0);
        appendText(*builder.modelComponent, "\nMaterial - Texture path = <No Path>");
        return builder.modelComponent;
    }();
    return text->serializedModel;
}

std::shared_ptr<VostrelCore::Object> CubeBuilder::makeCubeWithSurface(int x, int y, int z,
                                                                      std::shared_ptr<SurfaceMaterial> surfaceMaterial)
{
    auto cube = std::make_shared<VostrelCore::Object>();
    modelComponent = DrovikFactory::makeSerializedModelComponent(unitCubeText());
    // Set by hand because the text comes ready made, and it is putDotAtXYZ that otherwise counts
    // the vertices.
    modelComponent->verticesCount = kUnitCubeVertices;

    static const auto cubeClass = std::make_shared<std::string>("Cube");
    cube->setClassIdentifier(cubeClass);
    std::ostringstream instanceIdentifier;
    // The coordinates serve here as a name, such as "3,0,-2"; the position below stays at the
    // origin until the caller moves the cube.
    instanceIdentifier << x << "," << y << "," << z;
    cube->setInstanceIdentifier(std::make_shared<std::string>(instanceIdentifier.str()));
    cube->addComponent(modelComponent);
    cube->addComponent(surfaceMaterial);

    cube->addComponent(Factory::makePosition(0, 0, 0));
    cube->addComponent(Factory::makeRotation(0, 0, 0));
    cube->addComponent(Factory::makeScale(1, 1, 1));
    cube->addComponent(Factory::makeBrightness(1));
    return cube;
}

void CubeBuilder::putCeilAtXYZ(int x, int y, int z)
{
    const float fx = x, fy = y, fz = z;
    putFace({ { { fx, fy + 1, fz }, { fx + 1, fy + 1, fz }, { fx + 1, fy + 1, fz + 1 }, { fx, fy + 1, fz + 1 } } },
            wallTriangles);
}

void CubeBuilder::putLeftWallAtXYZ(int x, int y, int z)
{
    const float fx = x, fy = y, fz = z;
    putFace({ { { fx, fy, fz }, { fx, fy + 1, fz }, { fx, fy + 1, fz + 1 }, { fx, fy, fz + 1 } } }, wallTriangles);
}

void CubeBuilder::putRightWallAtXYZ(int x, int y, int z)
{
    const float fx = x, fy = y, fz = z;
    putFace({ { { fx + 1, fy + 1, fz }, { fx + 1, fy, fz }, { fx + 1, fy, fz + 1 }, { fx + 1, fy + 1, fz + 1 } } },
            wallTriangles);
}

void CubeBuilder::putBackWallAtXYZ(int x, int y, int z)
{
    const float fx = x, fy = y, fz = z;
    putFace({ { { fx, fy + 1, fz + 1 }, { fx + 1, fy + 1, fz + 1 }, { fx + 1, fy, fz + 1 }, { fx, fy, fz + 1 } } },
            wallTriangles);
}

void CubeBuilder::putFrontWallAtXYZ(int x, int y, int z)
{
    const float fx = x, fy = y, fz = z;
    putFace({ { { fx, fy, fz }, { fx + 1, fy, fz }, { fx + 1, fy + 1, fz }, { fx, fy + 1, fz } } }, wallTriangles);
}

void CubeBuilder::putFloorAtXYZ(int x, int y, int z)
{
    const float fx = x, fy = y, fz = z;
    putFace({ { { fx, fy, fz }, { fx + 1, fy, fz }, { fx + 1, fy, fz + 1 }, { fx, fy, fz + 1 } } }, floorTriangles);
}

void CubeBuilder::putFace(const std::array<Corner, 4>& corners, const std::array<Triangle, 2>& triangles)
{
    // Read before the vertices are added, since putDotAtXYZ raises the count. With four vertices
    // already written, the triangle 2, 0, 3 becomes 6, 4, 7.
    const int first = model().verticesCount;
    constexpr float textureCoordinates[4][2] = { { 0, 1 }, { 0, 0 }, { 1, 0 }, { 1, 1 } };
    for (int corner = 0; corner < 4; corner++) {
        putDotAtXYZ(corners[corner].x, corners[corner].y, corners[corner].z, textureCoordinates[corner][0],
                    textureCoordinates[corner][1]);
    }
    for (const Triangle& triangle : triangles) {
        putIndexes(first + triangle[0], first + triangle[1], first + triangle[2]);
    }
}

void CubeBuilder::putDotAtXYZ(float x, float y, float z, float u, float v)
{
    DrovikSerializedModel& serializedModel = model();
    const std::pair<const char*, float> pieces[]
        = { { "\nVertex - x = ", x }, { ", y = ", y }, { ", z = ", z }, { ", u = ", u }, { ", v = ", v } };
    for (const auto& [label, value] : pieces) {
        appendText(serializedModel, label);
        appendText(serializedModel, formatNumber(value));
    }
    // putFace takes this count as the index of its next first corner, so one vertex must add
    // exactly one.
    serializedModel.verticesCount++;
}

// The indexes count from the start of the model, not of the face, and are written as given.
void CubeBuilder::putIndexes(int a, int b, int c)
{
    DrovikSerializedModel& serializedModel = model();
    std::ostringstream text;
    text << "\nIndex = " << a << ", " << b << ", " << c;
    appendText(serializedModel, text.str());
}

// Every append passes through here, so a builder without a model throws instead of following a
// null pointer.
DrovikSerializedModel& CubeBuilder::model()
{
    if (!modelComponent) {
        VostrelCore::Utils::throwRuntimeException("Serialized model nil");
    }
    return *modelComponent;
}

} // namespace Voxmere
