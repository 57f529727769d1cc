/*
 * Builds an object from a surface of the given size and a position with z 0, and throws rather
 * than return an overlay that has nothing to draw on.
 */
#include <Voxmere/makeScreenOverlay.h>

#include <VostrelEngineGameToolkit/Factory.h>

#include <VostrelCore/ThrowRuntimeException.h>

namespace Voxmere {

std::shared_ptr<VostrelCore::Object> makeScreenOverlay(const std::string& name, int width, int height, int x, int y)
{
    using VostrelEngine::GameToolkit::Factory;
    auto overlay = std::make_shared<VostrelCore::Object>();
    overlay->setClassIdentifier(std::make_shared<std::string>("Screen Overlay"));
    overlay->setInstanceIdentifier(std::make_shared<std::string>(name));
    auto surfaceMaterial = Factory::makeSurfaceMaterial(width, height);
    // Both pointers are tested, the outer one first, so whoever gets an overlay may draw on its
    // surface without asking again.
    if (!surfaceMaterial->material || !surfaceMaterial->material->surface) {
        VostrelCore::Utils::throwRuntimeException("Surface inside of SurfaceMaterial is nullptr");
    }
    overlay->addComponent(surfaceMaterial);
    overlay->addComponent(Factory::makePosition(x, y, 0));
    return overlay;
}

} // namespace Voxmere
