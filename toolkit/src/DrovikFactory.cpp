/*
 * Builds components and assembles them into objects. Most component makers create the bare value
 * and pass it through one helper that stamps a fixed identifier on it, the name under which the
 * component is later looked up. The two object makers at the end call these makers and attach the
 * results; no state is kept between calls.
 */
#include <VostrelEngineGameToolkit/DrovikFactory.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikText.h>

#include "SharedIdentifier.h"

#include <stdexcept>

using VostrelEngine::GameToolkit::BooleanComponent;
using VostrelEngine::GameToolkit::FloatComponent;
using VostrelEngine::GameToolkit::SurfaceMaterial;

namespace {

// Sets one text as both class and instance identifier and returns the same component, not a copy.
// The identifier is a template argument, so it has to be a string with static storage duration; a
// local or a temporary does not compile.
template <const std::string& identifier, typename Component>
std::shared_ptr<Component> identified(std::shared_ptr<Component> component)
{
    const auto& text = VostrelEngine::GameToolkit::sharedIdentifier<identifier>();
    component->setClassIdentifier(text);
    component->setInstanceIdentifier(text);
    return component;
}

template <const std::string& identifier> std::shared_ptr<DrovikVector> identifiedVector(float x, float y, float z)
{
    return identified<identifier>(DrovikVector::vectorXYZ(x, y, z));
}

} // namespace

std::shared_ptr<DrovikVector> DrovikFactory::makePositionComponent(float x, float y, float z)
{
    return identifiedVector<DrovikConstComponentsPosition>(x, y, z);
}

std::shared_ptr<DrovikVector> DrovikFactory::makeRotationComponent(float x, float y, float z)
{
    return identifiedVector<DrovikConstComponentsRotation>(x, y, z);
}

std::shared_ptr<DrovikVector> DrovikFactory::makeScaleComponent(float x, float y, float z)
{
    return identifiedVector<DrovikConstComponentsScale>(x, y, z);
}

// The speed goes into x alone, the only part that movement along the rotation reads. Speed 5 gives
// (5, 0, 0), which at rotation 0 about y moves an object by 5 in x.
std::shared_ptr<DrovikVector> DrovikFactory::makeSpeedComponent(int speed)
{
    return identifiedVector<DrovikConstComponentsSpeed>(static_cast<float>(speed), 0, 0);
}

std::shared_ptr<FloatComponent> DrovikFactory::makeBrightnessComponent(float brightness)
{
    auto component = std::make_shared<FloatComponent>();
    component->value = brightness;
    return identified<DrovikConstComponentsBrightness>(component);
}

std::shared_ptr<DrovikModelReference> DrovikFactory::makeModelReferenceComponent(std::shared_ptr<std::string> path)
{
    return identified<DrovikConstComponentsModel>(std::make_shared<DrovikModelReference>(path));
}

std::shared_ptr<DrovikSerializedModel> DrovikFactory::makeSerializedModelComponent(std::shared_ptr<std::string> text)
{
    return identified<DrovikConstComponentsSerializedModel>(std::make_shared<DrovikSerializedModel>(text));
}

std::shared_ptr<DrovikSprite> DrovikFactory::makeSpriteComponent(std::shared_ptr<std::string> path)
{
    return identified<DrovikConstComponentsSprite>(std::make_shared<DrovikSprite>(path));
}

// No identifier is stamped here because the constructor names the component itself. It ends the
// process when the surface cannot be created, so callers get no null to check.
std::shared_ptr<SurfaceMaterial> DrovikFactory::makeSurfaceMaterialComponent(int width, int height)
{
    return std::make_shared<SurfaceMaterial>(width, height);
}

std::shared_ptr<BooleanComponent> DrovikFactory::makeBooleanComponent() { return std::make_shared<BooleanComponent>(); }

std::shared_ptr<DrovikRectangle> DrovikFactory::makeRectangle(int x, int y, int width, int height)
{
    return std::make_shared<DrovikRectangle>(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                             static_cast<float>(height));
}

// The position is a fraction of the screen, not pixels: 0.5, 0.5 is the middle, and both 0 and 1
// are accepted.
std::shared_ptr<VostrelCore::Object> DrovikFactory::makeOnScreenText(std::shared_ptr<std::string> text, float x,
                                                                     float y)
{
    if (x < 0 || x > 1 || y < 0 || y > 1) {
        throw std::logic_error("x and y should be in range 0.0-1.0 relative to screen size");
    }
    auto object = identified<DrovikConstObjectClassIdentifierOnScreenText>(std::make_shared<VostrelCore::Object>());
    // The maker has already stamped the vector as a scene position; stamping it again replaces
    // both identifiers. Without this the text would carry a scene position and the lookup of its
    // relative screen position would fail.
    auto position = identified<DrovikConstComponentsRelativeScreenPosition>(makePositionComponent(x, y, 0));
    object->addComponent(std::make_shared<DrovikText>(text));
    object->addComponent(position);
    return object;
}

// Sprite path, model path and serialized model are each optional: null leaves that component out,
// and several may be given together. Position, scale, speed, rotation and brightness are always
// added, so their accessors work on every object made here.
std::shared_ptr<VostrelCore::Object> DrovikFactory::makeOnSceneObject(
    std::shared_ptr<std::string> classIdentifier, std::shared_ptr<std::string> instanceIdentifier,
    std::shared_ptr<std::string> spritePath, std::shared_ptr<std::string> modelPath,
    std::shared_ptr<std::string> serializedModel, float x, float y, float z, float scaleX, float scaleY, float scaleZ,
    float rotationX, float rotationY, float rotationZ, int speed)
{
    auto object = std::make_shared<VostrelCore::Object>();
    object->setClassIdentifier(classIdentifier);
    object->setInstanceIdentifier(instanceIdentifier);
    if (spritePath) {
        auto sprite = makeSpriteComponent(spritePath);
        // The sprite's size comes from the scale, cut to whole numbers: a scale of 64.9 by 32
        // gives 64 by 32. The scale component below keeps the fraction, and later changes to it do
        // not reach the sprite.
        sprite->width = static_cast<int>(scaleX);
        sprite->height = static_cast<int>(scaleY);
        object->addComponent(sprite);
    }
    if (modelPath) {
        object->addComponent(makeModelReferenceComponent(modelPath));
    }
    if (serializedModel) {
        object->addComponent(makeSerializedModelComponent(serializedModel));
    }
    object->addComponent(makePositionComponent(x, y, z));
    object->addComponent(makeScaleComponent(scaleX, scaleY, scaleZ));
    object->addComponent(makeSpeedComponent(speed));
    object->addComponent(makeRotationComponent(rotationX, rotationY, rotationZ));
    // Brightness is not a parameter; a caller who wants another value changes the component
    // afterwards.
    object->addComponent(makeBrightnessComponent(1.0f));
    return object;
}
