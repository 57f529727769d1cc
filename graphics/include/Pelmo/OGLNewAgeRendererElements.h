#pragma once

#include <cstdint>
#include <memory>

class PelmoMesh;

namespace Pelmo {

// The GL objects of one mesh: made when its object is added, deleted when the last holder lets go.
class OGLNewAgeRendererElements {
public:
    // Uploads the mesh's packed vertices, indices and texture; needs a current GL context.
    explicit OGLNewAgeRendererElements(std::shared_ptr<PelmoMesh> mesh);
    OGLNewAgeRendererElements(const OGLNewAgeRendererElements&) = delete;
    OGLNewAgeRendererElements& operator=(const OGLNewAgeRendererElements&) = delete;
    ~OGLNewAgeRendererElements();

    void bind();
    // Binds, and uploads the texture again when the material asks for it.
    void performPreRender();
    void fillTexture();

    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    std::uint32_t indexBuffer = 0;
    std::int32_t indicesCount = 0;
    std::uint64_t vertexBufferSize = 0;
    std::uint64_t indexBufferSize = 0;
    std::uint32_t texture = 0;
    std::shared_ptr<PelmoMesh> mesh;

private:
    void deleteGLObjects();
};

} // namespace Pelmo
