/*
 * Draws one slanted triangle into a multisampled frame and checks the two ways its picture reaches
 * the window: resolved from all samples, or taken from the first sample alone. The fixture leaves
 * the triangle drawn, and each test then copies it to the window and reads the back buffer into
 * memory. The pictures are compared with each other or with GL's own blit, and by counting pixels
 * of neither plain colour. Each copy overwrites the same back buffer, so one must be read before
 * the next is made.
 */
#include "RendererTestSupport.h"

#include <Pelmo/MultisampledFrame.h>

#include <GL/glew.h>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

using namespace PelmoTests;

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 576;

const char* const flatVertexShader = "#version 150\n"
                                     "in vec2 corner;\n"
                                     "void main() {\n"
                                     "   gl_Position = vec4(corner, 0.0, 1.0);\n"
                                     "}\n";

// In eight bits this colour reads back as 255, 128, 64, the values that mixedPixels and the tests
// look for.
const char* const flatFragmentShader = "#version 150\n"
                                       "out vec4 colour;\n"
                                       "void main() {\n"
                                       "   colour = vec4(1.0, 0.5, 0.25, 1.0);\n"
                                       "}\n";

using Pixels = std::vector<unsigned char>;

// The window's back buffer, bottom row first.
Pixels windowPixels()
{
    Pixels pixels(static_cast<std::size_t>(kWidth) * kHeight * 3);
    // This leaves the window bound for drawing too, so a test must call bindForDrawing again to
    // get back to the frame.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows must follow each other without padding for the offsets in pixelAt to hold at any width.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

std::array<unsigned char, 3> pixelAt(const Pixels& pixels, int x, int rowFromBottom)
{
    // Column 460 of row 144 starts at byte (144 * 1024 + 460) * 3 = 443748.
    const std::size_t at = (static_cast<std::size_t>(rowFromBottom) * kWidth + x) * 3;
    return { pixels[at], pixels[at + 1], pixels[at + 2] };
}

// Pixels that are neither the background nor the triangle's colour: edges the samples share.
int mixedPixels(const Pixels& pixels)
{
    int mixed = 0;
    for (int row = 0; row < kHeight; row++) {
        for (int x = 0; x < kWidth; x++) {
            const auto pixel = pixelAt(pixels, x, row);
            const bool background = pixel == std::array<unsigned char, 3> { 0, 0, 0 };
            const bool triangle = pixel == std::array<unsigned char, 3> { 255, 128, 64 };
            mixed += !background && !triangle;
        }
    }
    return mixed;
}

// A slanted triangle in the upper half of the frame, drawn into the multisampled frame.
class MultisampledFrameTest : public OpenRendererTest {
protected:
    void SetUp() override
    {
        OpenRendererTest::SetUp();
        frame = std::make_unique<Pelmo::MultisampledFrame>(kWidth, kHeight);
        program = Pelmo::OGLNewAgeRenderer::common_get_shader_program(flatVertexShader, flatFragmentShader);
        // Clip space corners, all with y above 0. The top one, at x = -0.1, falls in column (-0.1
        // + 1) * 512 = 460.8, which is why the tests probe column 460.
        const std::array<float, 6> corners { -0.8f, 0.1f, 0.7f, 0.3f, -0.1f, 0.95f };
        glGenVertexArrays(1, &vertexArray);
        glBindVertexArray(vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
        const auto location = static_cast<GLuint>(glGetAttribLocation(program, "corner"));
        glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(location);

        // Bound before the clear, so that both the clear and the triangle go to the multisampled
        // frame.
        frame->bindForDrawing();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glUseProgram(program);
        // With culling off the triangle shows whichever way it winds.
        glDisable(GL_CULL_FACE);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glEnable(GL_CULL_FACE);
    }

    void TearDown() override
    {
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteProgram(program);
    }

    // Made once the renderer has opened its GL context.
    std::unique_ptr<Pelmo::MultisampledFrame> frame;
    // GL ignores the name 0 when deleting, so TearDown can run even if SetUp stopped before making
    // these.
    GLuint program = 0;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
};

TEST_F(MultisampledFrameTest, ResolvesToTheBitAsGLsOwnBlitUpright)
{
    frame->resolveToWindow();
    const Pixels resolved = windowPixels();

    GLint framebuffer = 0;
    frame->bindForDrawing();
    // Asks GL for the framebuffer that bindForDrawing has just bound, to use it as the source of
    // the blit.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The frame's rows run top down where GL can turn the clip origin, as Mesa's can.
    glBlitFramebuffer(0, 0, kWidth, kHeight, 0, kHeight, kWidth, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // A failed blit would leave the resolved picture in the window, and the comparison below would
    // then pass by comparing it with itself.
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    EXPECT_TRUE(resolved == windowPixels());
    // Without blended edges the two pictures could match and still say nothing about resolving.
    EXPECT_GT(mixedPixels(resolved), 500);
    // Upright: the triangle stands in the upper half, GL's last rows.
    EXPECT_EQ(pixelAt(resolved, 460, kHeight * 3 / 4), (std::array<unsigned char, 3> { 255, 128, 64 }));
    // Row 432 lies at clip height 0.5, inside the triangle, and row 144 at -0.5, below it. An
    // upside-down picture would fail both checks.
    EXPECT_EQ(pixelAt(resolved, 460, kHeight / 4), (std::array<unsigned char, 3> { 0, 0, 0 }));
}

TEST_F(MultisampledFrameTest, FirstSamplesAreUprightAndDifferFromTheResolvedOnlyAtEdges)
{
    frame->copyFirstSamplesToWindow();
    const Pixels firstSamples = windowPixels();
    frame->resolveToWindow();
    const Pixels resolved = windowPixels();

    // A single sample is either triangle or background, so no pixel can hold a blend.
    EXPECT_EQ(mixedPixels(firstSamples), 0);
    // Where the two differ, the resolved pixel is a mixed one; every mixed pixel is such a place or not.
    int differing = 0;
    for (int row = 0; row < kHeight; row++) {
        for (int x = 0; x < kWidth; x++) {
            differing += pixelAt(firstSamples, x, row) != pixelAt(resolved, x, row);
        }
    }
    // Zero here would mean that both calls gave the same picture.
    EXPECT_GT(differing, 0);
    EXPECT_LE(differing, mixedPixels(resolved));
    EXPECT_EQ(pixelAt(firstSamples, 460, kHeight * 3 / 4), (std::array<unsigned char, 3> { 255, 128, 64 }));
}

} // namespace
