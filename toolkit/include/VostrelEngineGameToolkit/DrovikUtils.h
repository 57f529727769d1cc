#pragma once

#include <VostrelEngineGameToolkit/DrovikText.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>
#include <VostrelEngineGameToolkit/FloatComponent.h>
#include <VostrelEngineGameToolkit/SurfaceMaterial.h>

#include <VostrelCommonTraits/DrovikSerializedModel.h>
#include <VostrelCore/Object.h>

#include <memory>
#include <string>

// Accessors of the components of an object. Each returns the object's own component (or one of its fields),
// so writing to it changes the object; a missing or doubled component throws the getComponent error.
class DrovikUtils {
public:
    DrovikUtils() = default;
    virtual ~DrovikUtils() = default;

    static std::shared_ptr<DrovikVector> getObjectPosition(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<DrovikVector> getObjectRotation(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<DrovikVector> getObjectScale(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<VostrelEngine::GameToolkit::FloatComponent>
    getObjectBrightness(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<VostrelEngine::GameToolkit::SurfaceMaterial>
    getObjectSurfaceMaterial(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<DrovikSerializedModel> getSerializedModel(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<std::string> getModelFilePathForObject(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<DrovikText> getText(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<DrovikVector> getObjectRelativeScreenPosition(std::shared_ptr<VostrelCore::Object> object);
    static std::shared_ptr<std::string> getSpritePath(std::shared_ptr<VostrelCore::Object> object);
    static int getCurrentFrame(std::shared_ptr<VostrelCore::Object> object);
    static int getFramesCount(std::shared_ptr<VostrelCore::Object> object);
    // The result of the sprite's updateAnimationTick().
    static int updateObjectAnimationTick(std::shared_ptr<VostrelCore::Object> object);

    // Moves the position by the speed along the rotation about y.
    static void moveObject(std::shared_ptr<VostrelCore::Object> object);
    // x += cos(rotation y) * speed x, y += sin(-rotation y) * speed x; nothing when any of the three is null.
    static void movePositionVectorByRotationAndSpeed(std::shared_ptr<VostrelCore::Object> position,
                                                     std::shared_ptr<VostrelCore::Object> rotation,
                                                     std::shared_ptr<VostrelCore::Object> speed);
    // Adds a "Speed" component when there is none.
    static void setSpeedForObject(int speed, std::shared_ptr<VostrelCore::Object> object);

    // A "3D Model" or a "3D Serialized Model" component.
    static bool contains3D(std::shared_ptr<VostrelCore::Object> object);
    static bool isSkyboxObject(std::shared_ptr<VostrelCore::Object> object);
    static bool isOnScreenObject(std::shared_ptr<VostrelCore::Object> object);

    // Marks the object with a "Deleted" component, once.
    static void hideObject(std::shared_ptr<VostrelCore::Object> object);
    static void unhideObject(std::shared_ptr<VostrelCore::Object> object);

    // The absolute path of an existing file; throws "Cannot resolve path: " and whatever part was resolved.
    static std::shared_ptr<std::string> platformPath(const char* path);

    [[noreturn]] static void setAttackActionComponentForObject(std::shared_ptr<VostrelCore::Object> object);
};
