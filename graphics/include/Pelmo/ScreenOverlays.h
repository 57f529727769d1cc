#pragma once

#include <VostrelCommonTraits/PelmoMaterial.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Pelmo {

// Images drawn over the finished frame at fixed window pixels, one texel to a pixel, blended by their alpha,
// through a small program of their own. Each image is a material's surface; setting the material's
// needsTextureUpdate uploads it again. Needs the GL context current on the calling thread.
class ScreenOverlays {
public:
    ScreenOverlays();
    ~ScreenOverlays();
    ScreenOverlays(const ScreenOverlays&) = delete;
    ScreenOverlays& operator=(const ScreenOverlays&) = delete;

    // Adds the image, or moves it and takes its material anew.
    void show(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x, int y);
    void hide(const std::string& identifier);
    bool empty() const;
    // Whether an image was shown, moved, hidden or given new pixels since the last draw.
    bool changedSinceDrawn() const;
    // Over whatever the frame holds, in the order they were shown, so the newest lies on top; an image shown
    // again after it was hidden counts as new.
    void draw(int windowWidth, int windowHeight);

private:
    // Each image is a strip of two triangles, in the order the images are drawn.
    static constexpr int cornersPerImage = 4;

    struct Overlay {
        std::string identifier;
        std::shared_ptr<PelmoMaterial> material;
        int x = 0;
        int y = 0;
        // The size its corners in the buffer were made for.
        int width = -1;
        int height = -1;
        std::uint32_t texture = 0;
    };

    void upload(Overlay& overlay);
    void uploadCornersWhenStale();
    std::vector<Overlay>::iterator find(const std::string& identifier);

    // Few enough to search one by one.
    std::vector<Overlay> overlays;
    bool changed = false;
    bool cornersStale = true;
    std::uint32_t program = 0;
    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    int cornerLocation = -1;
    int windowSizeLocation = -1;
    int textureLocation = -1;
};

} // namespace Pelmo
