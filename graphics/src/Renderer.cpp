#include <Pelmo/Renderer.h>

#include <Pelmo/PelmoCamera.h>

namespace Pelmo {

Renderer::Renderer()
    : camera(std::make_shared<PelmoCamera>())
{
}

void Renderer::preInitialize() { }

void Renderer::useSettings(const RenderSettings&) { }

void Renderer::keepNextFrameAsShown() { }

void Renderer::drawCubeEdges(bool) { }

void Renderer::showOverlay(const std::string&, std::shared_ptr<PelmoMaterial>, int, int) { }

void Renderer::hideOverlay(const std::string&) { }

void Renderer::showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup&,
                            const std::vector<VostrelEngine::CommonTraits::BoxFace>&)
{
}

void Renderer::fillParams(std::shared_ptr<IOSystemParams>) { }

SDL_Window* Renderer::initializeWindow(std::shared_ptr<IOSystemParams>) { return nullptr; }

} // namespace Pelmo
