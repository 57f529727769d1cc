#pragma once

#include <cstdint>

namespace Pelmo {

// The frame is drawn off screen with four samples a pixel and resolved into the window's back buffer, so the
// window itself needs no multisampled buffers (on Mesa's software driver those cost a tenth of a second at
// start-up). Where GL can turn the clip origin to the upper left, its rows run top down as a window's own
// buffers do, and the driver rasterizes to the very samples a multisampled window would hold. Needs a current
// GL context.
class MultisampledFrame {
public:
    MultisampledFrame(int width, int height);
    ~MultisampledFrame();
    MultisampledFrame(const MultisampledFrame&) = delete;
    MultisampledFrame& operator=(const MultisampledFrame&) = delete;

    int width() const { return frameWidth; }
    int height() const { return frameHeight; }
    // Makes it the target of drawing.
    void bindForDrawing() const;
    // Each pixel's first sample, upright, into the window's back buffer: what reading a multisampled window
    // gives on Mesa's software driver.
    void copyFirstSamplesToWindow();
    // The resolved frame, upright, into the window's back buffer, as the screen shows it.
    void resolveToWindow();

private:
    void drawIntoWindow(bool firstSampleOnly);

    int frameWidth;
    int frameHeight;
    bool rowsTopDown;
    std::uint32_t framebuffer = 0;
    std::uint32_t colourTexture = 0;
    std::uint32_t depthRenderbuffer = 0;
    // Made with the first frame shown.
    std::uint32_t windowProgram = 0;
    int firstSampleOnlyLocation = -1;
    std::uint32_t emptyVertexArray = 0;
};

} // namespace Pelmo
