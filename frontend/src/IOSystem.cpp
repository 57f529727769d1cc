#include <VostrelEngineGameToolkitPelmo/IOSystem.h>

#include <VostrelCommonTraits/IOSystemParams.h>

#include <iostream>

namespace VostrelEngine::GameToolkit::PelmoFrontend {

void IOSystem::initialize(bool resizable)
{
    std::cout << "IOSystem::initialize()" << std::endl;
    // Made shared from the start: the IO system hands shared_from_this() to its renderer.
    pelmoIOSystem = std::make_shared<DrovikIOPelmoSystem>();
    auto params = std::make_shared<IOSystemParams>();
    params->width = 1024;
    params->height = 576;
    params->windowed = true;
    params->resizable = resizable;
    params->title = std::make_shared<std::string>("VostrelEngineGameToolkitPelmo");
    pelmoIOSystem->preInitialize();
    pelmoIOSystem->initialize(params);
    window = std::make_shared<Window>();
    window->sdlWindow = pelmoIOSystem->window;
}

std::shared_ptr<Window> IOSystem::getWindow() { return window; }

std::shared_ptr<DrovikIOPelmoSystem> IOSystem::getPelmoIOSystem() { return pelmoIOSystem; }

void IOSystem::useRenderSettings(const Pelmo::RenderSettings& settings)
{
    pelmoIOSystem->systemRenderer->pelmoController->useSettings(settings);
}

std::shared_ptr<VostrelEngine::CommonTraits::Image> IOSystem::takeScreenshot()
{
    return pelmoIOSystem->takeScreenshot();
}

} // namespace VostrelEngine::GameToolkit::PelmoFrontend
