#pragma once

#include <VostrelEngineGameToolkitPelmo/DrovikIOPelmoSystemRenderer.h>

#include <VostrelEngineGameToolkit/DrovikIOSystem.h>

#include <Pelmo/MaterialLibrary.h>
#include <VostrelCommonTraits/Image.h>

#include <SDL2/SDL_video.h>

#include <memory>

// The toolkit's IO system over the graphics library, SDL and SDL_image: renderer bridge, window, PNG support,
// audio player and SDL input controller. As the objects context's listener it passes every change on to the
// renderer bridge. Create it through std::make_shared, then call preInitialize() and initialize(params).
class DrovikIOPelmoSystem : public DrovikIOSystem {
public:
    DrovikIOPelmoSystem();
    ~DrovikIOPelmoSystem() override = default;

    // Creates the renderer bridge and its graphics facade; no window yet.
    void preInitialize() override;
    // Writes the desktop size into the parameters; needs preInitialize().
    void fillParams(std::shared_ptr<IOSystemParams> params) override;
    // Opens the window and creates the audio player and the input controller; needs preInitialize().
    void initialize(std::shared_ptr<IOSystemParams> params) override;
    void objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext> context,
                                   std::shared_ptr<VostrelCore::Object> object) override;
    void objectsContextObjectUpdate(std::shared_ptr<DrovikObjectsContext> context,
                                    std::shared_ptr<VostrelCore::Object> object) override;
    void objectsContextAllObjectsRemoved(std::shared_ptr<DrovikObjectsContext> context) override;
    void objectsContextObjectRemoved(std::shared_ptr<DrovikObjectsContext> context,
                                     std::shared_ptr<VostrelCore::Object> object) override;

    // The frame last drawn.
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot();

    // Shared by every model the frontend loads; never null.
    std::shared_ptr<MaterialLibrary> materialLibrary;
    // Not owned: the window of the graphics library.
    SDL_Window* window = nullptr;
    std::shared_ptr<DrovikIOPelmoSystemRenderer> systemRenderer;
};
