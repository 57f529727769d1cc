#include <Pelmo/ScreenOverlays.h>

#include <Pelmo/OGLNewAgeRenderer.h>

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Pelmo {

namespace {

    // A corner holds a pixel position in xy and a texture position in zw. In a window 800 wide, x
    // 200 becomes 200 / 800 * 2 - 1 = -0.5; y is subtracted from 1 because GL counts upwards and
    // the overlays count downwards.
    const char* const overlayVertexShader
        = "#version 100\n"
          "uniform vec2 windowSize;\n"
          "attribute vec4 corner;\n"
          "varying vec2 uv;\n"
          "void main() {\n"
          "   gl_Position = vec4(corner.x / windowSize.x * 2.0 - 1.0, 1.0 - corner.y / windowSize.y * 2.0, 0.0, 1.0);\n"
          "   uv = corner.zw;\n"
          "}\n";

    const char* const overlayFragmentShader = "#version 100\n"
                                              "precision mediump float;\n"
                                              "varying vec2 uv;\n"
                                              "uniform sampler2D image;\n"
                                              "void main() {\n"
                                              "   gl_FragColor = texture2D(image, uv);\n"
                                              "}\n";

} // namespace

ScreenOverlays::ScreenOverlays()
    : program(OGLNewAgeRenderer::common_get_shader_program(overlayVertexShader, overlayFragmentShader))
{
    cornerLocation = glGetAttribLocation(program, "corner");
    windowSizeLocation = glGetUniformLocation(program, "windowSize");
    textureLocation = glGetUniformLocation(program, "image");
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
}

ScreenOverlays::~ScreenOverlays()
{
    for (auto& overlay : overlays) {
        // GL ignores texture 0, which an overlay has until its first upload.
        glDeleteTextures(1, &overlay.texture);
    }
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

std::vector<ScreenOverlays::Overlay>::iterator ScreenOverlays::find(const std::string& identifier)
{
    return std::find_if(overlays.begin(), overlays.end(),
                        [&identifier](const Overlay& overlay) { return overlay.identifier == identifier; });
}

void ScreenOverlays::show(const std::string& identifier, std::shared_ptr<PelmoMaterial> material, int x, int y)
{
    auto found = find(identifier);
    if (found == overlays.end()) {
        found = overlays.insert(overlays.end(), Overlay {});
        found->identifier = identifier;
        cornersStale = true;
    }
    Overlay& overlay = *found;
    if (overlay.material != material) {
        overlay.material = std::move(material);
        if (overlay.material) {
            overlay.material->needsTextureUpdate = true;
        }
        changed = true;
    }
    const bool moved = overlay.x != x || overlay.y != y;
    changed |= moved;
    cornersStale |= moved;
    overlay.x = x;
    overlay.y = y;
}

void ScreenOverlays::hide(const std::string& identifier)
{
    auto found = find(identifier);
    if (found == overlays.end()) {
        return;
    }
    glDeleteTextures(1, &found->texture);
    overlays.erase(found);
    changed = true;
    cornersStale = true;
}

bool ScreenOverlays::empty() const { return overlays.empty(); }

bool ScreenOverlays::changedSinceDrawn() const
{
    // A material whose image was altered elsewhere counts too, though neither show nor hide was
    // called.
    return changed || std::any_of(overlays.begin(), overlays.end(), [](const Overlay& overlay) {
               return overlay.material && overlay.material->needsTextureUpdate;
           });
}

void ScreenOverlays::upload(Overlay& overlay)
{
    SDL_Surface* surface = overlay.material->surface;
    if (overlay.texture == 0) {
        glGenTextures(1, &overlay.texture);
    }
    glBindTexture(GL_TEXTURE_2D, overlay.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL wants the row length in pixels while the pitch is in bytes, at 4 bytes a pixel. A surface
    // 100 wide with a pitch of 512 gives 128, so the 28 pixels of padding are skipped in each row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
    // With 0 GL goes back to using the image's width; otherwise later uploads would step through
    // their rows by this surface's length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // One texel to a pixel: no filtering, no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    overlay.material->needsTextureUpdate = false;
}

// The images' corners stay in the buffer from frame to frame; they are sent again only when an image is added,
// moved, resized or hidden.
void ScreenOverlays::uploadCornersWhenStale()
{
    for (auto& overlay : overlays) {
        const SDL_Surface* surface = overlay.material ? overlay.material->surface : nullptr;
        const int width = surface ? surface->w : 0;
        const int height = surface ? surface->h : 0;
        cornersStale |= overlay.width != width || overlay.height != height;
        overlay.width = width;
        overlay.height = height;
    }
    if (!cornersStale) {
        return;
    }
    std::vector<float> corners;
    corners.reserve(overlays.size() * cornersPerImage * 4);
    for (const auto& overlay : overlays) {
        const float left = static_cast<float>(overlay.x);
        const float top = static_cast<float>(overlay.y);
        const float right = left + static_cast<float>(overlay.width);
        const float bottom = top + static_cast<float>(overlay.height);
        corners.insert(corners.end(), { left, top, 0, 0, right, top, 1, 0, left, bottom, 0, 1, right, bottom, 1, 1 });
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                 GL_STATIC_DRAW);
    cornersStale = false;
}

void ScreenOverlays::draw(int windowWidth, int windowHeight)
{
    changed = false;
    if (overlays.empty()) {
        return;
    }
    GLint sceneProgram = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &sceneProgram);
    glUseProgram(program);
    glUniform2f(windowSizeLocation, static_cast<float>(windowWidth), static_cast<float>(windowHeight));
    glUniform1i(textureLocation, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    uploadCornersWhenStale();
    glVertexAttribPointer(cornerLocation, 4, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(cornerLocation);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    for (std::size_t index = 0; index < overlays.size(); index++) {
        Overlay& overlay = overlays[index];
        if (!overlay.material || overlay.material->surface == nullptr) {
            continue;
        }
        if (overlay.material->needsTextureUpdate || overlay.texture == 0) {
            upload(overlay);
        }
        glBindTexture(GL_TEXTURE_2D, overlay.texture);
        glDrawArrays(GL_TRIANGLE_STRIP, static_cast<GLint>(index * cornersPerImage), cornersPerImage);
    }

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glUseProgram(static_cast<GLuint>(sceneProgram));
}

} // namespace Pelmo
