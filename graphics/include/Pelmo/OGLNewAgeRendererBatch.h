#pragma once

#include <Pelmo/OGLNewAgeRendererPool.h>

#include <glm/mat4x4.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Pelmo {

// Static objects of one layer that share one mesh's buffers, drawn with one instanced draw in the order they
// were added this frame. Each frame's instances are compared with the last frame's, and only the part from the
// first change on is uploaded again: adding an object at the end uploads that object alone.
class OGLNewAgeRendererBatch {
public:
    // Where the instanced program reads its inputs.
    struct Locations {
        int vertex = -1;
        int boneInfo[4] = {-1, -1, -1, -1};
        int modelMatrix = -1;
        int colour = -1;
        int brightness = -1;
    };

    // Needs a current GL context; the vertex array is made here once.
    OGLNewAgeRendererBatch(std::shared_ptr<OGLNewAgeRendererPool::Geometry> geometry, std::int32_t indicesCount,
        int vertexStride, const Locations& locations);
    OGLNewAgeRendererBatch(const OGLNewAgeRendererBatch&) = delete;
    OGLNewAgeRendererBatch& operator=(const OGLNewAgeRendererBatch&) = delete;
    ~OGLNewAgeRendererBatch();

    // Starts a frame's list of instances.
    void clear();
    void add(const glm::mat4& modelMatrix, const std::array<std::uint8_t, 4>& colour, float brightness);
    // Whether an instance was added since the frame started.
    bool used() const { return usedThisFrame; }
    // Uploads what changed and draws every instance; the instanced program must be in use.
    void draw();

    const OGLNewAgeRendererPool::Geometry& geometry() const { return *sharedGeometry; }
    // Instances uploaded by the last draw, for tests of the incremental upload.
    std::size_t lastUploadedCount() const { return uploadedCount; }

private:
    struct Instance {
        float modelMatrix[16];
        std::uint8_t colour[4];
        float brightness;
    };

    void upload();

    std::shared_ptr<OGLNewAgeRendererPool::Geometry> sharedGeometry;
    std::int32_t indicesCount = 0;
    std::uint32_t vertexArray = 0;
    std::uint32_t instanceBuffer = 0;
    std::size_t capacity = 0;
    std::size_t uploadedCount = 0;
    bool usedThisFrame = false;
    // What the buffer holds, and this frame's instances.
    std::vector<Instance> drawn;
    std::vector<Instance> current;
};

} // namespace Pelmo
