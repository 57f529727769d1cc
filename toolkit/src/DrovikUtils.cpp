#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <VostrelEngineGameToolkit/DrovikConstComponents.h>
#include <VostrelEngineGameToolkit/DrovikFactory.h>
#include <VostrelEngineGameToolkit/DrovikModelReference.h>
#include <VostrelEngineGameToolkit/DrovikSprite.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <unistd.h>

using VostrelEngine::GameToolkit::FloatComponent;
using VostrelEngine::GameToolkit::SurfaceMaterial;

namespace {

std::shared_ptr<VostrelCore::Object> component(std::shared_ptr<VostrelCore::Object> object,
                                               const std::string& identifier)
{
    return object->getComponent(std::make_shared<std::string>(identifier));
}

// Components are trusted to be of the class their identifier names.
template <typename Component>
std::shared_ptr<Component> componentAs(std::shared_ptr<VostrelCore::Object> object, const std::string& identifier)
{
    return std::static_pointer_cast<Component>(component(object, identifier));
}

bool contains(std::shared_ptr<VostrelCore::Object> object, const std::string& identifier)
{
    return object->containsComponentWithIdentifier(std::make_shared<std::string>(identifier));
}

} // namespace

std::shared_ptr<DrovikVector> DrovikUtils::getObjectPosition(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikVector>(object, DrovikConstComponentsPosition);
}

std::shared_ptr<DrovikVector> DrovikUtils::getObjectRotation(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikVector>(object, DrovikConstComponentsRotation);
}

std::shared_ptr<DrovikVector> DrovikUtils::getObjectScale(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikVector>(object, DrovikConstComponentsScale);
}

std::shared_ptr<FloatComponent> DrovikUtils::getObjectBrightness(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<FloatComponent>(object, DrovikConstComponentsBrightness);
}

std::shared_ptr<SurfaceMaterial> DrovikUtils::getObjectSurfaceMaterial(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<SurfaceMaterial>(object, "Surface Material");
}

std::shared_ptr<DrovikSerializedModel> DrovikUtils::getSerializedModel(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSerializedModel>(object, DrovikConstComponentsSerializedModel);
}

std::shared_ptr<std::string> DrovikUtils::getModelFilePathForObject(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikModelReference>(object, DrovikConstComponentsModel)->modelPath;
}

std::shared_ptr<DrovikText> DrovikUtils::getText(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikText>(object, DrovikConstComponentsText);
}

std::shared_ptr<DrovikVector>
DrovikUtils::getObjectRelativeScreenPosition(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikVector>(object, DrovikConstComponentsRelativeScreenPosition);
}

std::shared_ptr<std::string> DrovikUtils::getSpritePath(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSprite>(object, DrovikConstComponentsSprite)->spritePath;
}

int DrovikUtils::getCurrentFrame(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSprite>(object, DrovikConstComponentsSprite)->currentFrame;
}

int DrovikUtils::getFramesCount(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSprite>(object, DrovikConstComponentsSprite)->framesCount;
}

int DrovikUtils::updateObjectAnimationTick(std::shared_ptr<VostrelCore::Object> object)
{
    return componentAs<DrovikSprite>(object, DrovikConstComponentsSprite)->updateAnimationTick();
}

void DrovikUtils::moveObject(std::shared_ptr<VostrelCore::Object> object)
{
    // One statement each: a missing component is reported in this order, whatever the compiler.
    auto position = component(object, DrovikConstComponentsPosition);
    auto rotation = component(object, DrovikConstComponentsRotation);
    auto speed = component(object, DrovikConstComponentsSpeed);
    movePositionVectorByRotationAndSpeed(position, rotation, speed);
}

void DrovikUtils::movePositionVectorByRotationAndSpeed(std::shared_ptr<VostrelCore::Object> position,
                                                       std::shared_ptr<VostrelCore::Object> rotation,
                                                       std::shared_ptr<VostrelCore::Object> speed)
{
    if (!position || !rotation || !speed) {
        return;
    }
    auto positionVector = std::static_pointer_cast<DrovikVector>(position);
    float angle = std::static_pointer_cast<DrovikVector>(rotation)->y;
    float distance = std::static_pointer_cast<DrovikVector>(speed)->x;
    positionVector->x += cosf(angle) * distance;
    positionVector->y += sinf(-angle) * distance;
}

void DrovikUtils::setSpeedForObject(int speed, std::shared_ptr<VostrelCore::Object> object)
{
    if (!contains(object, DrovikConstComponentsSpeed)) {
        object->addComponent(DrovikFactory::makeSpeedComponent(0));
    }
    componentAs<DrovikVector>(object, DrovikConstComponentsSpeed)->x = static_cast<float>(speed);
}

bool DrovikUtils::contains3D(std::shared_ptr<VostrelCore::Object> object)
{
    return contains(object, DrovikConstComponentsModel) || contains(object, DrovikConstComponentsSerializedModel);
}

bool DrovikUtils::isSkyboxObject(std::shared_ptr<VostrelCore::Object> object)
{
    return contains(object, DrovikConstComponentsFlagSkybox);
}

bool DrovikUtils::isOnScreenObject(std::shared_ptr<VostrelCore::Object> object)
{
    return contains(object, DrovikConstComponentsFlag2D);
}

void DrovikUtils::hideObject(std::shared_ptr<VostrelCore::Object> object)
{
    if (contains(object, DrovikConstComponentsDeleted)) {
        return;
    }
    auto marker = std::make_shared<VostrelCore::Object>();
    auto identifier = std::make_shared<std::string>(DrovikConstComponentsDeleted);
    marker->setClassIdentifier(identifier);
    marker->setInstanceIdentifier(identifier);
    object->addComponent(marker);
    std::cout << "deleted component added" << std::endl;
}

void DrovikUtils::unhideObject(std::shared_ptr<VostrelCore::Object> object)
{
    object->removeComponent(std::make_shared<std::string>(DrovikConstComponentsDeleted));
}

std::shared_ptr<std::string> DrovikUtils::platformPath(const char* path)
{
    constexpr size_t bufferSize = 4097;
    char currentPath[bufferSize];
    if (getcwd(currentPath, bufferSize)) {
        printf("DrovikUtils: Current path %s\n", currentPath);
    }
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
