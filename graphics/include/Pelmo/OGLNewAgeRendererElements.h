#pragma once

#include <Pelmo/OGLNewAgeRendererPool.h>

#include <cstdint>
#include <memory>

class PelmoMesh;

namespace Pelmo {

// The GL objects that draw one mesh: made when its object is added, released when the last holder lets go.
// Buffers and texture come from the pool, so meshes with the same vertices or the same pixels share them.
class OGLNewAgeRendererElements {
public:
    // Finds or uploads the mesh's packed vertices, indices and texture; needs a current GL context.
    OGLNewAgeRendererElements(std::shared_ptr<PelmoMesh> mesh, std::shared_ptr<OGLNewAgeRendererPool> pool);
    OGLNewAgeRendererElements(const OGLNewAgeRendererElements&) = delete;
    OGLNewAgeRendererElements& operator=(const OGLNewAgeRendererElements&) = delete;
    ~OGLNewAgeRendererElements() = default;

    void bind();
    // Binds, and takes the texture of the surface's new pixels when the material asks for it.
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

    const OGLNewAgeRendererPool::Texture& pooledTexture() const { return *sharedTexture; }
    const std::shared_ptr<OGLNewAgeRendererPool::Geometry>& pooledGeometry() const { return geometry; }

private:
    std::shared_ptr<OGLNewAgeRendererPool> pool;
    std::shared_ptr<OGLNewAgeRendererPool::Geometry> geometry;
    std::shared_ptr<OGLNewAgeRendererPool::Texture> sharedTexture;
};

} // namespace Pelmo
