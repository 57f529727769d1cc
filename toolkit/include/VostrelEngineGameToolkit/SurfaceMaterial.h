#pragma once

#include <VostrelCommonTraits/PelmoMaterial.h>
#include <VostrelCore/Object.h>

#include <memory>

namespace VostrelEngine::GameToolkit {

// A texture surface to paint on, as a component.
class SurfaceMaterial : public VostrelCore::Object {
public:
    // A "Surface Material" component owning a new width by height surface in SDL_PIXELFORMAT_ABGR8888
    // (bytes red, green, blue, alpha). Ends the process with status 1 when SDL cannot create the surface.
    SurfaceMaterial(int width, int height);
    // No identifiers.
    explicit SurfaceMaterial(std::shared_ptr<PelmoMaterial> material);

    std::shared_ptr<PelmoMaterial> material;
};

} // namespace VostrelEngine::GameToolkit
