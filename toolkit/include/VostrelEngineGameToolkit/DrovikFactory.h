#pragma once

#include <VostrelEngineGameToolkit/BooleanComponent.h>
#include <VostrelEngineGameToolkit/DrovikModelReference.h>
#include <VostrelEngineGameToolkit/DrovikRectangle.h>
#include <VostrelEngineGameToolkit/DrovikSprite.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>
#include <VostrelEngineGameToolkit/FloatComponent.h>
#include <VostrelEngineGameToolkit/SurfaceMaterial.h>

#include <VostrelCommonTraits/DrovikSerializedModel.h>
#include <VostrelCore/Object.h>

#include <memory>
#include <string>

// Builds components, each carrying its identifier as class and instance identifier, and whole objects.
class DrovikFactory {
public:
    static std::shared_ptr<DrovikVector> makePositionComponent(float x, float y, float z);
    static std::shared_ptr<DrovikVector> makeRotationComponent(float x, float y, float z);
    static std::shared_ptr<DrovikVector> makeScaleComponent(float x, float y, float z);
    // The speed goes into x.
    static std::shared_ptr<DrovikVector> makeSpeedComponent(int speed);
    static std::shared_ptr<VostrelEngine::GameToolkit::FloatComponent> makeBrightnessComponent(float brightness);
    static std::shared_ptr<DrovikModelReference> makeModelReferenceComponent(std::shared_ptr<std::string> path);
    // The component keeps the given string itself.
    static std::shared_ptr<DrovikSerializedModel> makeSerializedModelComponent(std::shared_ptr<std::string> text);
    static std::shared_ptr<DrovikSprite> makeSpriteComponent(std::shared_ptr<std::string> path);
    static std::shared_ptr<VostrelEngine::GameToolkit::SurfaceMaterial> makeSurfaceMaterialComponent(int width,
                                                                                                     int height);
    // No identifiers.
    static std::shared_ptr<VostrelEngine::GameToolkit::BooleanComponent> makeBooleanComponent();
    static std::shared_ptr<DrovikRectangle> makeRectangle(int x, int y, int width, int height);

    // An "On screen text" object with the text and its "Relative screen position" (x, y, 0); x and y are
    // fractions of the screen size and must lie in 0 to 1.
    static std::shared_ptr<VostrelCore::Object> makeOnScreenText(std::shared_ptr<std::string> text, float x, float y);

    // An object with, in this order: a sprite, a model reference and a serialized model for those of the
    // three that are given, then position, scale, speed, rotation and brightness 1.
    static std::shared_ptr<VostrelCore::Object>
    makeOnSceneObject(std::shared_ptr<std::string> classIdentifier, std::shared_ptr<std::string> instanceIdentifier,
                      std::shared_ptr<std::string> spritePath, std::shared_ptr<std::string> modelPath,
                      std::shared_ptr<std::string> serializedModel, float x, float y, float z, float scaleX,
                      float scaleY, float scaleZ, float rotationX, float rotationY, float rotationZ, int speed);
};
