#pragma once

#include <VostrelCommonTraits/BoxFace.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
class IOSystemParams;
class PelmoMaterial;
class PelmoCamera;
class PelmoObject;

namespace Pelmo {
class Renderer;
struct RenderSettings;
} // namespace Pelmo

namespace VostrelEngine::CommonTraits {
class Image;
}

// The registry of graphics objects by identifier, in front of the renderer that draws them.
class PelmoCore {
public:
    PelmoCore();
    virtual ~PelmoCore() = default;

    void preInitialize();
    void fillParams(std::shared_ptr<IOSystemParams> params);
    SDL_Window* initializeWindow(std::shared_ptr<IOSystemParams> params);

    // Replaces an object registered under the same identifier in the registry; the replaced one stays drawn.
    void addObject(std::shared_ptr<PelmoObject> object);
    void removeObject(std::shared_ptr<PelmoObject> object);
    void removeAllObjects();
    // An empty pointer when nothing is registered under the identifier.
    std::shared_ptr<PelmoObject> getObjectWithID(const std::string& id);

    std::shared_ptr<PelmoCamera> camera();

    void render();
    void stop();
    std::shared_ptr<VostrelEngine::CommonTraits::Image> takeScreenshot();
    void useSettings(const Pelmo::RenderSettings& settings);
    void keepNextFrameAsShown();
    void drawCubeEdges(bool drawn);
    void showOverlay(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x, int y);
    void hideOverlay(const std::string& identifier);
    void showBoxFaces(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
                      const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces);

    std::map<std::string, std::shared_ptr<PelmoObject>> objects;
    std::shared_ptr<Pelmo::Renderer> renderer;
};
