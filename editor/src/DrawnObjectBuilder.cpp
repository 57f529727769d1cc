/*
 * Collects vertices and triangles into model text and wraps them into an object with a transparent
 * texture. The constructor writes the header, the put methods append the mesh, and makeObject
 * closes the text, so it must come last and be called once per builder.
 */
#include <Voxmere/DrawnObjectBuilder.h>

#include <Voxmere/CubeBuilder.h>

#include <VostrelEngineGameToolkit/Factory.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <SDL2/SDL.h>

namespace Voxmere {

using VostrelEngine::GameToolkit::Factory;

DrawnObjectBuilder::DrawnObjectBuilder()
    : model(Factory::makeSerializedModel())
{
    model->append(std::make_shared<std::string>(
        "Vostrel Graphics Library Model @ Orvane\nModel version = Mossquill (1.0)\nMesh"));
}

void DrawnObjectBuilder::putVertex(float x, float y, float z, float u, float v)
{
    // The cube builder's pieces, so that every model text writes its numbers alike.
    CubeBuilder writer;
    // The short-lived writer appends to this builder's own model, which also keeps the vertex
    // count from one call to the next.
    writer.modelComponent = model;
    writer.putDotAtXYZ(x, y, z, u, v);
}

void DrawnObjectBuilder::putTriangle(int a, int b, int c)
{
    CubeBuilder writer;
    writer.modelComponent = model;
    writer.putIndexes(a, b, c);
}

// The index that the next vertex will get, to be read before adding the corners that a triangle
// refers to.
int DrawnObjectBuilder::verticesCount() const { return model->verticesCount; }

std::shared_ptr<VostrelCore::Object> DrawnObjectBuilder::makeObject(const std::string& classIdentifier,
                                                                    const std::string& instanceIdentifier,
                                                                    int textureWidth, int textureHeight)
{
    // Ends the text; a vertex or triangle put after this would stand behind the material line.
    model->append(std::make_shared<std::string>("\nMaterial - Texture path = <No Path>"));
    auto object = std::make_shared<VostrelCore::Object>();
    object->setClassIdentifier(std::make_shared<std::string>(classIdentifier));
    object->setInstanceIdentifier(std::make_shared<std::string>(instanceIdentifier));
    object->addComponent(model);
    auto surfaceMaterial = Factory::makeSurfaceMaterial(textureWidth, textureHeight);
    SDL_Surface* surface = surfaceMaterial->material ? surfaceMaterial->material->surface : nullptr;
    if (surface == nullptr) {
        VostrelCore::Utils::throwRuntimeException("Surface inside of SurfaceMaterial is nullptr");
    }
    // Alpha 0 leaves the object unseen until its texture is painted.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    object->addComponent(surfaceMaterial);
    object->addComponent(Factory::makePosition(0, 0, 0));
    object->addComponent(Factory::makeRotation(0, 0, 0));
    object->addComponent(Factory::makeScale(1, 1, 1));
    object->addComponent(Factory::makeBrightness(1));
    return object;
}

} // namespace Voxmere
