/*
 * Reads and changes game objects through their named components, so callers need neither the
 * identifiers nor the casts. The getters go through componentAs(), which looks a component up and
 * casts it, and they return the live component, so writing to it changes the object. Yes-or-no
 * questions go through contains(), where the mere presence of a component is the answer. Moving,
 * speed and hiding build on the same helpers. platformPath() stands apart and turns a file name
 * into an absolute path.
 */
#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikFactory.h>
#include <VostrelEngineGameToolkit/DrovikModelReference.h>
#include <VostrelEngineGameToolkit/DrovikSprite.h>

#include "SharedIdentifier.h"

#include <VostrelCore/ThrowRuntimeException.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

using VostrelEngine::GameToolkit::FloatComponent;
using VostrelEngine::GameToolkit::sharedIdentifier;
using VostrelEngine::GameToolkit::SurfaceMaterial;
using VostrelEngine::GameToolkit::surfaceMaterialIdentifier;

namespace {

// The identifier is a template argument, so each one gets its own instantiation and
// sharedIdentifier() can supply the lookup string without one being built here on every call.
template <const std::string& identifier>
std::shared_ptr<VostrelCore::Object> component(const std::shared_ptr<VostrelCore::Object>& object)
{
    return object->getComponent(sharedIdentifier<identifier>());
}

// Components are trusted to be of the class their identifier names.
template <typename Component, const std::string& identifier>
std::shared_ptr<Component> componentAs(const std::shared_ptr<VostrelCore::Object>& object)
{
    // static_pointer_cast makes no runtime check, so a component of another class under this name
    // would give undefined behaviour. A null pointer stays null.
    return std::static_pointer_cast<Component>(component<identifier>(object));
}

template <const std::string& identifier> bool contains(const std::shared_ptr<VostrelCore::Object>& object)
{
    return object->containsComponentWithIdentifier(sharedIdentifier<identifier>());
}

} // namespace

std::shared_ptr<DrovikVector> DrovikUtils::getObjectPosition(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikVector, DrovikConstComponentsPosition>(object);
}

std::shared_ptr<DrovikVector> DrovikUtils::getObjectRotation(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikVector, DrovikConstComponentsRotation>(object);
}

std::shared_ptr<DrovikVector> DrovikUtils::getObjectScale(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikVector, DrovikConstComponentsScale>(object);
}

std::shared_ptr<FloatComponent> DrovikUtils::getObjectBrightness(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<FloatComponent, DrovikConstComponentsBrightness>(object);
}

std::shared_ptr<SurfaceMaterial> DrovikUtils::getObjectSurfaceMaterial(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<SurfaceMaterial, surfaceMaterialIdentifier>(object);
}

std::shared_ptr<DrovikSerializedModel> DrovikUtils::getSerializedModel(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSerializedModel, DrovikConstComponentsSerializedModel>(object);
}

// Follows the component without a null check, so call it only for objects that carry a model
// reference; contains3D() is also true for those with just a serialized model.
std::shared_ptr<std::string> DrovikUtils::getModelFilePathForObject(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikModelReference, DrovikConstComponentsModel>(object)->modelPath;
}

std::shared_ptr<DrovikText> DrovikUtils::getText(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikText, DrovikConstComponentsText>(object);
}

std::shared_ptr<DrovikVector> DrovikUtils::getObjectRelativeScreenPosition(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikVector, DrovikConstComponentsRelativeScreenPosition>(object);
}

std::shared_ptr<std::string> DrovikUtils::getSpritePath(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSprite, DrovikConstComponentsSprite>(object)->spritePath;
}

// Reads the frame without advancing it; updateObjectAnimationTick() is what moves the animation
// on.
int DrovikUtils::getCurrentFrame(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSprite, DrovikConstComponentsSprite>(object)->currentFrame;
}

int DrovikUtils::getFramesCount(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSprite, DrovikConstComponentsSprite>(object)->framesCount;
}

int DrovikUtils::updateObjectAnimationTick(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSprite, DrovikConstComponentsSprite>(object)->updateAnimationTick();
}

// Advances the object by one step. Nothing scales by time, so the distance covered depends on how
// often this is called.
void DrovikUtils::moveObject(std::shared_ptr<VostrelCore::Object> object)
{
    // One statement each: a missing component is reported in this order, whatever the compiler.
    auto position = component<DrovikConstComponentsPosition>(object);
    auto rotation = component<DrovikConstComponentsRotation>(object);
    auto speed = component<DrovikConstComponentsSpeed>(object);
    movePositionVectorByRotationAndSpeed(position, rotation, speed);
}

void DrovikUtils::movePositionVectorByRotationAndSpeed(std::shared_ptr<VostrelCore::Object> position,
                                                       std::shared_ptr<VostrelCore::Object> rotation,
                                                       std::shared_ptr<VostrelCore::Object> speed)
{
    // If any of the three is null, the position stays untouched.
    if (!position || !rotation || !speed) {
        return;
    }
    auto positionVector = std::static_pointer_cast<DrovikVector>(position);
    // Only the y rotation steers, in radians as cosf and sinf expect, and only the x of speed
    // counts, as the distance.
    float angle = std::static_pointer_cast<DrovikVector>(rotation)->y;
    float distance = std::static_pointer_cast<DrovikVector>(speed)->x;
    positionVector->x += cosf(angle) * distance;
    // The angle is negated, so a positive turn moves toward lower y. With distance 2, angle 0 adds
    // 2 to x, while a quarter turn of about 1.5708 leaves x nearly unchanged and takes 2 from y.
    positionVector->y += sinf(-angle) * distance;
}

void DrovikUtils::setSpeedForObject(int speed, std::shared_ptr<VostrelCore::Object> object)
{
    // The component must exist before the write below, so it is created on first use; its starting
    // 0 is overwritten at once. On later calls only x changes.
    if (!contains<DrovikConstComponentsSpeed>(object)) {
        object->addComponent(DrovikFactory::makeSpeedComponent(0));
    }
    componentAs<DrovikVector, DrovikConstComponentsSpeed>(object)->x = static_cast<float>(speed);
}

// Either kind of model is enough: a reference to a model file or serialized model data.
bool DrovikUtils::contains3D(std::shared_ptr<VostrelCore::Object> object)
{
    return contains<DrovikConstComponentsModel>(object) || contains<DrovikConstComponentsSerializedModel>(object);
}

bool DrovikUtils::isSkyboxObject(std::shared_ptr<VostrelCore::Object> object)
{
    return contains<DrovikConstComponentsFlagSkybox>(object);
}

bool DrovikUtils::isOnScreenObject(std::shared_ptr<VostrelCore::Object> object)
{
    return contains<DrovikConstComponentsFlag2D>(object);
}

// Hiding only attaches a marker component; the object stays where it is stored, and unhideObject()
// takes the marker off again.
void DrovikUtils::hideObject(std::shared_ptr<VostrelCore::Object> object)
{
    // Keeps repeated calls from adding a second marker.
    if (contains<DrovikConstComponentsDeleted>(object)) {
        return;
    }
    auto marker = std::make_shared<VostrelCore::Object>();
    auto identifier = std::make_shared<std::string>(DrovikConstComponentsDeleted);
    // Both identifiers carry the same name, the one that the check above and unhideObject() use.
    marker->setClassIdentifier(identifier);
    marker->setInstanceIdentifier(identifier);
    object->addComponent(marker);
    std::cout << "deleted component added" << std::endl;
}

void DrovikUtils::unhideObject(std::shared_ptr<VostrelCore::Object> object)
{
    object->removeComponent(std::make_shared<std::string>(DrovikConstComponentsDeleted));
}

// Returns an absolute path with symbolic links resolved. The target must exist, since realpath()
// fails otherwise and the failure is raised as an exception.
std::shared_ptr<std::string> DrovikUtils::platformPath(const char* path)
{
    constexpr size_t bufferSize = 4097;
    char currentPath[bufferSize];
    // The current directory is only printed, to show what relative names are resolved against; if
    // getcwd() fails, the work continues.
    if (getcwd(currentPath, bufferSize)) {
        printf("DrovikUtils: Current path %s\n", currentPath);
    }
    // The zero fill supplies the terminator: strncpy() writes none when the name takes up all 4096
    // bytes it may copy.
    char relative[bufferSize] = {};
    char resolved[bufferSize] = {};
    // Longer names are cut to what the buffer holds.
    strncpy(relative, path, bufferSize - 1);
    if (!realpath(relative, resolved)) {
        VostrelCore::Utils::throwRuntimeException(std::string("Cannot resolve path: ") + resolved);
    }
    return std::make_shared<std::string>(resolved);
}

void DrovikUtils::setAttackActionComponentForObject(std::shared_ptr<VostrelCore::Object>)
{
    throw std::logic_error("DrovikUtils::setAttackActionComponentForObject unimplemented");
}
