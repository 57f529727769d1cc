/*
 * Builds a graphics object in steps: load or share the model, copy transform and brightness, pick
 * the layer, attach the surface material and start the current animation. The model comes first
 * because the graphics object and the later checks depend on it. A failed load, a model without
 * meshes, or a surface material on a model of several meshes throws.
 */
#include <VostrelEngineGameToolkitPelmo/KetraIOPelmoSystemFactory.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <Pelmo/PelmoResourceLoader.h>
#include <VostrelCore/SharedNotNullPointer.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <string>

using VostrelCore::Utils::throwRuntimeException;
using VostrelCore::Utils::Shortcuts::toNotNull;

namespace {

bool hasComponent(const std::shared_ptr<VostrelCore::Object>& object, const std::string& identifier)
{
    return object->containsComponentWithIdentifier(std::make_shared<std::string>(identifier));
}

// Gives the material half of the cache key as a pointer that is not owned. Null covers both a
// missing component and a lookup that returns nothing.
const PelmoMaterial* surfaceMaterialOf(const std::shared_ptr<VostrelCore::Object>& object)
{
    if (!hasComponent(object, "Surface Material")) {
        return nullptr;
    }
    auto surfaceMaterial = DrovikUtils::getObjectSurfaceMaterial(object);
    return surfaceMaterial ? surfaceMaterial->material.get() : nullptr;
}

std::shared_ptr<PelmoModel> loadModel(const std::shared_ptr<VostrelCore::Object>& object,
                                      const std::shared_ptr<MaterialLibrary>& materialLibrary,
                                      KetraIOPelmoModelCache* sharedModels)
{
    std::shared_ptr<PelmoModel> model;
    if (hasComponent(object, DrovikConstComponentsModel)) {
        auto path = DrovikUtils::getModelFilePathForObject(object);
        model = PelmoResourceLoader::loadResource(DrovikUtils::platformPath(path->c_str()), toNotNull(materialLibrary));
    } else if (hasComponent(object, DrovikConstComponentsSerializedModel)) {
        auto serializedModel = DrovikUtils::getSerializedModel(object);
        // Captures by reference, which holds because modelFor() calls the reader before it returns
        // and does not store it.
        auto read = [&] { return PelmoResourceLoader::deserializeModel(serializedModel, toNotNull(materialLibrary)); };
        // The text itself is part of the cache key, so without a cache or without text the model
        // is read directly.
        model = sharedModels && serializedModel->serializedModel
                    ? sharedModels->modelFor(*serializedModel->serializedModel, surfaceMaterialOf(object), read)
                    : read();
    }
    if (!model) {
        throwRuntimeException("Can't load model for some reason");
    }
    return model;
}

// Gives 0 for a skybox, 1 for an ordinary object and 2 for one on the screen. The screen test
// comes first, so an object that is both gets 2.
int layerFor(const std::shared_ptr<VostrelCore::Object>& object)
{
    if (DrovikUtils::isOnScreenObject(object)) {
        return 2;
    }
    return DrovikUtils::isSkyboxObject(object) ? 0 : 1;
}

// Writes into the existing target, so the two objects don't share a vector.
void copyVector(const std::shared_ptr<DrovikVector>& from, const std::shared_ptr<PelmoVector>& to)
{
    to->x = from->x;
    to->y = from->y;
    to->z = from->z;
}

} // namespace

std::shared_ptr<PelmoObject>
KetraIOPelmoSystemFactory::graphicsObjectFrom(std::shared_ptr<VostrelCore::Object> object,
                                              std::shared_ptr<MaterialLibrary> materialLibrary,
                                              KetraIOPelmoModelCache* sharedModels)
{
    auto model = loadModel(object, materialLibrary, sharedModels);
    if (model->meshes.empty()) {
        throwRuntimeException("No meshes in model");
    }

    auto graphicsObject = std::make_shared<PelmoObject>(model);
    graphicsObject->id = object->uuid;
    copyVector(DrovikUtils::getObjectPosition(object), graphicsObject->position);
    copyVector(DrovikUtils::getObjectRotation(object), graphicsObject->rotation);
    copyVector(DrovikUtils::getObjectScale(object), graphicsObject->scale);
    graphicsObject->brightness = DrovikUtils::getObjectBrightness(object)->value;
    graphicsObject->layer = layerFor(object);

    if (hasComponent(object, "Surface Material")) {
        if (auto surfaceMaterial = DrovikUtils::getObjectSurfaceMaterial(object)) {
            // A model without meshes was refused above, so this rejects two or more, and front()
            // below is then the whole model.
            if (model->meshes.size() != 1) {
                throwRuntimeException(
                    "Can't add surface material, because pelmo object must contain exactly 1 mesh; now meshes count:"
                    + std::to_string(model->meshes.size()));
            }
            // Shared, not copied: the owner repaints the surface and the drawn mesh follows.
            model->meshes.front()->material = surfaceMaterial->material;
        }
    }

    // A model that arrives with a current animation is started by that animation's name.
    if (model->currentAnimation) {
        model->playAnimationWithName(model->currentAnimation->name);
    }
    return graphicsObject;
}
