#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystem.h>

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoInputController.h>

#include <VostrelEngineGameToolkit/DrovikAudioPlayer.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <iostream>

DrovikIOPelmoSystem::DrovikIOPelmoSystem()
    : materialLibrary(std::make_shared<MaterialLibrary>())
{
}

void DrovikIOPelmoSystem::preInitialize()
{
    systemRenderer = std::make_shared<DrovikIOPelmoSystemRenderer>();
    systemRenderer->preInitialize();
}

void DrovikIOPelmoSystem::fillParams(std::shared_ptr<IOSystemParams> params) { systemRenderer->fillParams(params); }

void DrovikIOPelmoSystem::initialize(std::shared_ptr<IOSystemParams> params)
{
    this->params = params;
    std::cout << "Pelmo Desktop Initialize" << std::endl;
    renderer = systemRenderer;
    systemRenderer->ioSystem = shared_from_this();
    systemRenderer->initializeWindow(params);

    // Only PNG is needed; without it start-up goes on and textures fail to load later.
    if (!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) {
        std::cout << "IMG_Init: Failed to init required jpg and png support!" << std::endl;
        printf("IMG_Init: %s\n", SDL_GetError());
    }

    audioPlayer = std::make_shared<DrovikAudioPlayer>();
    window = systemRenderer->window;
    auto sdlInputController = std::make_shared<DrovikIOPelmoInputController>();
    sdlInputController->window = window;
    SDL_GetWindowSize(window, &sdlInputController->touchWidth, &sdlInputController->touchHeight);
    inputController = sdlInputController;
}

void DrovikIOPelmoSystem::objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext> context,
                                                    std::shared_ptr<VostrelCore::Object> object)
{
    renderer->objectsContextObjectAdded(context, object);
}

void DrovikIOPelmoSystem::objectsContextObjectUpdate(std::shared_ptr<DrovikObjectsContext> context,
                                                     std::shared_ptr<VostrelCore::Object> object)
{
    renderer->objectsContextObjectUpdate(context, object);
}

void DrovikIOPelmoSystem::objectsContextAllObjectsRemoved(std::shared_ptr<DrovikObjectsContext> context)
{
    renderer->objectsContextAllObjectsRemoved(context);
}

void DrovikIOPelmoSystem::objectsContextObjectRemoved(std::shared_ptr<DrovikObjectsContext> context,
                                                      std::shared_ptr<VostrelCore::Object> object)
{
    renderer->objectsContextObjectRemoved(context, object);
}

std::shared_ptr<VostrelEngine::CommonTraits::Image> DrovikIOPelmoSystem::takeScreenshot()
{
    return renderer->takeScreenshot();
}
