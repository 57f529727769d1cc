/*
 * Offers a shorter set of creation calls that forward to DrovikFactory. Most pass their arguments
 * on unchanged; the others convert them or fill in those the caller does not choose.
 */
#include <VostrelEngineGameToolkit/Factory.h>

#include <VostrelEngineGameToolkit/DrovikFactory.h>

namespace VostrelEngine::GameToolkit {

// Whole coordinates become float, which is exact up to 16777216; beyond that, neighbouring values
// can merge.
std::shared_ptr<DrovikVector> Factory::makePosition(int x, int y, int z)
{
    return DrovikFactory::makePositionComponent(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

std::shared_ptr<DrovikVector> Factory::makeRotation(float x, float y, float z)
{
    return DrovikFactory::makeRotationComponent(x, y, z);
}

std::shared_ptr<DrovikVector> Factory::makeScale(float x, float y, float z)
{
    return DrovikFactory::makeScaleComponent(x, y, z);
}

std::shared_ptr<FloatComponent> Factory::makeBrightness(float brightness)
{
    return DrovikFactory::makeBrightnessComponent(brightness);
}

std::shared_ptr<SurfaceMaterial> Factory::makeSurfaceMaterial(int width, int height)
{
    return DrovikFactory::makeSurfaceMaterialComponent(width, height);
}

std::shared_ptr<DrovikSerializedModel> Factory::makeSerializedModel()
{
    // Each call passes a new string, so models made here do not start out sharing one.
    return DrovikFactory::makeSerializedModelComponent(std::make_shared<std::string>());
}

// Scale comes before rotation, and all nine numbers are floats, so swapped groups would still
// compile. The three null arguments and the final 0 are fixed here, and the result is wrapped in a
// not-null pointer.
VostrelCore::Utils::SharedNotNullPointer<VostrelCore::Object>
Factory::makeObject(std::shared_ptr<std::string> classIdentifier, std::shared_ptr<std::string> instanceIdentifier,
                    float x, float y, float z, float scaleX, float scaleY, float scaleZ, float rotationX,
                    float rotationY, float rotationZ)
{
    return VostrelCore::Utils::Shortcuts::toNotNull(
        DrovikFactory::makeOnSceneObject(classIdentifier, instanceIdentifier, nullptr, nullptr, nullptr, x, y, z,
                                         scaleX, scaleY, scaleZ, rotationX, rotationY, rotationZ, 0));
}

} // namespace VostrelEngine::GameToolkit
