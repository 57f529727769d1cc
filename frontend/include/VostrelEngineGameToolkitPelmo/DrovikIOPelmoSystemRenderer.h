#pragma once

#include <VostrelEngineGameToolkitPelmo/KetraIOPelmoModelCache.h>

#include <VostrelEngineGameToolkit/DrovikRenderer.h>

#include <Pelmo/PelmoController.h>

#include <SDL2/SDL_video.h>

#include <memory>

// The toolkit's renderer over the graphics library: mirrors every objects-context change into the graphics
// scene, keyed by the toolkit object's uuid, and lets the "camera" object drive the graphics camera.
// Objects of class "ui" are accepted and not drawn here.
class DrovikIOPelmoSystemRenderer : public DrovikRenderer {
public:
    ~DrovikIOPelmoSystemRenderer() override = default;

    // Creates the graphics facade, replacing an earlier one.
    void preInitialize() override;
    // Writes the desktop size into the parameters.
    void fillParams(std::shared_ptr<IOSystemParams> params) override;
    // Opens the window with its GL context.
    void initializeWindow(std::shared_ptr<IOSystemParams> params) override;
    // Draws the whole graphics scene; gameData is not needed.
    void render(std::shared_ptr<DrovikGameData> gameData) override;
    // Adding a 3D object needs ioSystem to be the DrovikIOPelmoSystem that owns this renderer.
    void objectsContextObjectAdded(std::shared_ptr<DrovikObjectsContext> context,
                                   std::shared_ptr<VostrelCore::Object> object) override;
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot() override;
    void keepNextFrameAsShown() override;
    // The window's drawable size, which a resizable window's frames follow.
    std::pair<int, int> frameSize() override;
    void drawCubeEdges(bool drawn) override;
    // Full screen at the desktop's size, without changing the screen's mode.
    void toggleFullScreen() override;
    void showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                      const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces) override;
    // Copies position, rotation, brightness and the overlap flag; scale, model and layer stay as added.
    // A "Should Play Animation" component plays the animation it names once and is removed.
    void objectsContextObjectUpdate(std::shared_ptr<DrovikObjectsContext> context,
                                    std::shared_ptr<VostrelCore::Object> object) override;
    // The camera stays where it was.
    void objectsContextAllObjectsRemoved(std::shared_ptr<DrovikObjectsContext> context) override;
    void objectsContextObjectRemoved(std::shared_ptr<DrovikObjectsContext> context,
                                     std::shared_ptr<VostrelCore::Object> object) override;

    // Not owned: the graphics library keeps the window until the process ends.
    SDL_Window* window = nullptr;
    std::shared_ptr<PelmoController> pelmoController;

private:
    void requirePelmoController();

    // Every cube carries the same model text: it is read once.
    KetraIOPelmoModelCache sharedModels;
    void showOverlay(const std::shared_ptr<VostrelCore::Object>& overlay);
    void moveCamera(const std::shared_ptr<VostrelCore::Object>& camera);
};
