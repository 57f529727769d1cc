#include <Pelmo/MultisampledFrame.h>

#include <GL/glew.h>

namespace Pelmo {

// WebGL has no multisampled textures and no clip control, but its canvas is multisampled itself (the window's
// multisampled buffers are asked for before it is made), so the frame is drawn straight into the canvas and
// there is nothing to copy or resolve.
MultisampledFrame::MultisampledFrame(int width, int height)
    : frameWidth(width)
    , frameHeight(height)
    , rowsTopDown(false)
{
}

MultisampledFrame::~MultisampledFrame() = default;

void MultisampledFrame::bindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

void MultisampledFrame::copyFirstSamplesToWindow() { }

void MultisampledFrame::resolveToWindow() { }

} // namespace Pelmo
