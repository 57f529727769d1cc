#pragma once

#include <Pelmo/RenderSettings.h>
#include <VostrelCommonTraits/BoxFace.h>

#include <array>

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
class IOSystemParams;
class PelmoMaterial;
class PelmoCore;
class PelmoObject;

namespace VostrelEngine::CommonTraits {
class Image;
}

// The graphics library's face: opens the window, keeps graphics objects by identifier, moves the camera,
// draws frames and reads them back. Order of use: preInitialize, optionally fillParams, initializeWindow,
// then any number of the other calls, all on the thread that opened the window.
class PelmoController {
public:
    // Makes the renderer and its camera; no SDL or GL call happens before preInitialize.
    PelmoController();
    virtual ~PelmoController();

    void preInitialize();
    // Writes the desktop size into the parameters.
    void fillParams(std::shared_ptr<IOSystemParams> params);
    SDL_Window* initializeWindow(std::shared_ptr<IOSystemParams> params);

    void addObject(std::shared_ptr<PelmoObject> object);
    void removeObject(std::shared_ptr<PelmoObject> object);
    void removeAllObjects();
    std::shared_ptr<PelmoObject> getObjectWithID(const std::string& id);

    void setCameraX(float value);
    void setCameraY(float value);
    void setCameraZ(float value);
    // Degrees.
    void setCameraRotationX(float value);
    void setCameraRotationY(float value);
    void setCameraRotationZ(float value);
    // The camera sees the world shrunk by scale about the centre; its position is in the shrunk world.
    void seeWorldShrunk(float scale, const std::array<float, 3>& centre);

    void render();
    void stop();
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot();
    // Frames are kept for takeScreenshot unless the settings turn it off (each kept frame is read back); faces of
    // batched boxes are drawn by the way they face when they say so: top 100 %, sides 90 to 70 %, bottom 55 %.
    void useSettings(const Pelmo::RenderSettings& settings);
    // The next frame is kept as the screen shows it, its multisampled edges resolved.
    void keepNextFrameAsShown();
    // A thin dark line round every side of the box faces, from the next frame on.
    void drawCubeEdges(bool drawn);
    // An image drawn over every frame from now on, its top left corner at window pixel (x, y), blended by
    // its alpha; showing it again moves it. Its material's needsTextureUpdate uploads it anew.
    void showOverlay(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x, int y);
    void hideOverlay(const std::string& identifier);
    // The uncovered sides of one group of unit boxes from now on (none removes the group), drawn in the same
    // pixels as the boxes' objects would be, without an object a box.
    void showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                      const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces);

private:
    std::unique_ptr<PelmoCore> core;
};
