/*
 * Static makers that hand out components and scene objects as shared pointers, with no instance or
 * state to set up first. makeObject takes position, scale and rotation as nine loose floats in
 * that order, so two swapped groups still compile.
 */
#pragma once

#include <VostrelEngineGameToolkit/DrovikVector.h>
#include <VostrelEngineGameToolkit/FloatComponent.h>
#include <VostrelEngineGameToolkit/SurfaceMaterial.h>

#include <VostrelCommonTraits/DrovikSerializedModel.h>
#include <VostrelCore/Object.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <string>

namespace VostrelEngine::GameToolkit {

// The short front of DrovikFactory.
class Factory {
public:
    // Takes whole numbers although the vector holds floats: a fraction is cut off at the call, so
    // 2.7 arrives as 2. makeObject takes floats instead.
    static std::shared_ptr<DrovikVector> makePosition(int x, int y, int z);
    static std::shared_ptr<DrovikVector> makeRotation(float x, float y, float z);
    static std::shared_ptr<DrovikVector> makeScale(float x, float y, float z);
    static std::shared_ptr<FloatComponent> makeBrightness(float brightness);
    static std::shared_ptr<SurfaceMaterial> makeSurfaceMaterial(int width, int height);
    // Over a new empty text.
    static std::shared_ptr<DrovikSerializedModel> makeSerializedModel();
    // A scene object without sprite, model or serialized model, standing still.
    static VostrelCore::Utils::SharedNotNullPointer<VostrelCore::Object>
    makeObject(std::shared_ptr<std::string> classIdentifier, std::shared_ptr<std::string> instanceIdentifier, float x,
               float y, float z, float scaleX, float scaleY, float scaleZ, float rotationX, float rotationY,
               float rotationZ);
};

} // namespace VostrelEngine::GameToolkit
