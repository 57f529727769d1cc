/*
 * Owns an offscreen framebuffer with four samples a pixel and copies it into the window with one
 * large triangle. The scene is drawn after bindForDrawing(); resolveToWindow() then writes the
 * mean of the samples, copyFirstSamplesToWindow() sample 0 alone. Both go through
 * drawIntoWindow(), which makes its program on first use. Where GL has clip control, the frame is
 * stored with its top row first and the shader turns the rows back. A GL context must be current
 * from construction to destruction.
 */
#include <Pelmo/MultisampledFrame.h>

#include <Pelmo/OGLNewAgeRenderer.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <GL/glew.h>

namespace Pelmo {

namespace {

    // The fragment shader's loop to 4 and its factor 0.25 have to match this count.
    constexpr GLsizei kSamples = 4;

    // One triangle over the whole window, without vertex data.
    const char* const windowVertexShader
        = "#version 150\n"
          "void main() {\n"
          "   const vec2 corners[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));\n"
          "   gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0);\n"
          "}\n";

    // The mean of the samples is the resolve GL's own blit makes, to the bit. Mesa's software driver compiles
    // that blit anew in every process (about 50 ms), while this program comes from its shader cache.
    const char* const windowFragmentShader = "#version 150\n"
                                             "uniform sampler2DMS frame;\n"
                                             "uniform bool firstSampleOnly;\n"
                                             "uniform bool rowsTopDown;\n"
                                             "out vec4 colour;\n"
                                             "void main() {\n"
                                             "   ivec2 pixel = ivec2(gl_FragCoord.xy);\n"
                                             "   if (rowsTopDown) {\n"
                                             "       pixel.y = textureSize(frame).y - 1 - pixel.y;\n"
                                             "   }\n"
                                             "   if (firstSampleOnly) {\n"
                                             "       colour = texelFetch(frame, pixel, 0);\n"
                                             "       return;\n"
                                             "   }\n"
                                             "   vec4 sum = vec4(0.0);\n"
                                             "   for (int index = 0; index < 4; index++) {\n"
                                             "       sum += texelFetch(frame, pixel, index);\n"
                                             "   }\n"
                                             "   colour = sum * 0.25;\n"
                                             "}\n";

} // namespace

MultisampledFrame::MultisampledFrame(int width, int height)
    : frameWidth(width)
    , frameHeight(height)
    , rowsTopDown(GLEW_VERSION_4_5 || GLEW_ARB_clip_control)
{
    glGenTextures(1, &colourTexture);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colourTexture);
    // Fixed sample locations, the last argument, are required for a framebuffer that mixes a
    // texture with a renderbuffer; their sample counts must agree as well.
    glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, kSamples, GL_RGBA8, width, height, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glGenRenderbuffers(1, &depthRenderbuffer);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, colourTexture, 0);
    // 32-bit fixed-point depth, as the window's visual had; GL need not offer it, while 24 bits it must.
    GLenum status = GL_FRAMEBUFFER_UNSUPPORTED;
    for (GLenum depthFormat : { GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT24 }) {
        glBindRenderbuffer(GL_RENDERBUFFER, depthRenderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, depthFormat, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRenderbuffer);
        // The loop ends with the status of the last format tried, which decides below whether the
        // frame can be used.
        status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        if (status == GL_FRAMEBUFFER_COMPLETE) {
            break;
        }
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws gets no destructor call, so the GL objects are deleted by hand
        // first.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &depthRenderbuffer);
        glDeleteTextures(1, &colourTexture);
        VostrelCore::Utils::throwRuntimeException("Can't make the multisampled frame");
    }
}

MultisampledFrame::~MultisampledFrame()
{
    // If nothing was ever copied to the window, the program and vertex array are still 0, which GL
    // ignores.
    glDeleteVertexArrays(1, &emptyVertexArray);
    glDeleteProgram(windowProgram);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthRenderbuffer);
    glDeleteTextures(1, &colourTexture);
}

void MultisampledFrame::bindForDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Must agree with the shader's rowsTopDown: in a frame 600 high, window row 0 then reads frame
    // row 599.
    if (rowsTopDown) {
        glClipControl(GL_UPPER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    }
}

void MultisampledFrame::copyFirstSamplesToWindow() { drawIntoWindow(true); }

void MultisampledFrame::resolveToWindow() { drawIntoWindow(false); }

// Leaves the window's framebuffer bound and culling and the depth test on, whatever they were
// before. The caller's program is put back, since the renderer counts on its own staying current
// between frames.
void MultisampledFrame::drawIntoWindow(bool firstSampleOnly)
{
    GLint sceneProgram = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &sceneProgram);
    if (windowProgram == 0) {
        windowProgram = OGLNewAgeRenderer::common_get_shader_program(windowVertexShader, windowFragmentShader);
        firstSampleOnlyLocation = glGetUniformLocation(windowProgram, "firstSampleOnly");
        glUseProgram(windowProgram);
        // Set once, as it does not change after construction. The sampler keeps its initial value
        // 0, which is the texture unit used below.
        glUniform1i(glGetUniformLocation(windowProgram, "rowsTopDown"), rowsTopDown ? 1 : 0);
        glGenVertexArrays(1, &emptyVertexArray);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (rowsTopDown) {
        // The window keeps GL's usual row order; bindForDrawing() sets the other one again for the
        // next frame.
        glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    }
    glUseProgram(windowProgram);
    glUniform1i(firstSampleOnlyLocation, firstSampleOnly ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, colourTexture);
    // A core profile refuses to draw without a vertex array, even when no attribute is read.
    glBindVertexArray(emptyVertexArray);
    // The triangle has to reach the whole window whatever its depth buffer holds.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The corners (-1, -1), (3, -1) and (-1, 3) enclose the whole square from -1 to 1, so no
    // second triangle is needed.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
    glUseProgram(static_cast<GLuint>(sceneProgram));
}

} // namespace Pelmo
