#pragma once

#include <Pelmo/PelmoCamera.h>
#include <Pelmo/PelmoObject.h>
#include <Pelmo/RenderSettings.h>
#include <VostrelCommonTraits/BoxFace.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
class IOSystemParams;
class PelmoMaterial;

namespace VostrelEngine::CommonTraits {
class Image;
}

namespace Pelmo {

// What the graphics facade draws through; the camera gives the view of every frame.
class Renderer {
public:
    Renderer();
    virtual ~Renderer() = default;

    virtual void preInitialize();
    virtual void fillParams(std::shared_ptr<IOSystemParams> params);
    virtual SDL_Window* initializeWindow(std::shared_ptr<IOSystemParams> params);

    virtual void addObject(std::shared_ptr<PelmoObject> object) = 0;
    virtual void removeObject(std::shared_ptr<PelmoObject> object) = 0;
    virtual void render() = 0;
    virtual void stop() = 0;
    virtual std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot() = 0;
    // Whether faces are shaded and every frame kept for takeScreenshot (keeping costs a read-back of each frame);
    // with the defaults, as at the start, faces are flat and every frame is kept.
    virtual void useSettings(const RenderSettings& settings);
    // Keeps the next frame as the screen shows it, for a picture of the window.
    virtual void keepNextFrameAsShown();
    // A thin dark line round every side of the box faces, from the next frame on; none at the start.
    virtual void drawCubeEdges(bool drawn);
    // An image over the finished frame, its top left corner at window pixel (x, y); see ScreenOverlays.
    virtual void showOverlay(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x, int y);
    virtual void hideOverlay(const std::string& identifier);
    // The uncovered sides of one group of unit boxes from now on, replacing the group's earlier ones; none
    // removes the group. Groups are drawn with the scene's first layer.
    virtual void showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                              const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces);

    std::shared_ptr<PelmoCamera> camera;
};

} // namespace Pelmo
