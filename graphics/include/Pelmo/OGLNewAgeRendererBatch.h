#pragma once

#include <Pelmo/MeshBoxSides.h>
#include <Pelmo/OGLNewAgeRendererPool.h>

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PelmoMesh;
class PelmoObject;

namespace Pelmo {

// Static objects of one layer that share one mesh's buffers, drawn with one instanced draw in the order they
// were added this frame. When the mesh is a box, the sides buried in a block of such boxes are left out, and
// the boxes buried whole (most of a big block's). Instances are kept from frame to frame: only when one changes
// are the buried sides found again, and only the drawn instances from the first changed one on are uploaded.
class OGLNewAgeRendererBatch {
public:
    // Where the instanced program reads its inputs.
    struct Locations {
        int vertex = -1;
        int boneInfo[4] = { -1, -1, -1, -1 };
        // Per vertex: 1 + the box side it belongs to, 0 when the mesh is not a box.
        int side = -1;
        int modelMatrix = -1;
        int colour = -1;
        int brightness = -1;
        // Per instance: bit n set leaves out side n.
        int hiddenSides = -1;
    };

    // Needs a current GL context; the vertex array and buffers are made here once.
    OGLNewAgeRendererBatch(std::shared_ptr<OGLNewAgeRendererPool::Geometry> geometry, const PelmoMesh& mesh,
                           int vertexStride, const Locations& locations);
    OGLNewAgeRendererBatch(const OGLNewAgeRendererBatch&) = delete;
    OGLNewAgeRendererBatch& operator=(const OGLNewAgeRendererBatch&) = delete;
    ~OGLNewAgeRendererBatch();

    // Starts a frame's list of instances.
    void clear();
    void add(PelmoObject& object, const std::array<std::uint8_t, 4>& colour);
    // Whether an instance was added since the frame started.
    bool used() const { return count > 0; }
    // Whether this frame's instances, as added so far, differ from those drawn last.
    bool changedSinceDrawn() const { return changed || count < members.size(); }
    // Uploads what changed and draws every instance; the instanced program must be in use. A box that may
    // hold the viewpoint, within the margin, hides nothing: the near plane may cut it open.
    void draw(const glm::vec3& viewpoint, float margin);

    const OGLNewAgeRendererPool::Geometry& geometry() const { return *sharedGeometry; }
    // Instances uploaded by the last draw, for tests of the incremental upload.
    std::size_t lastUploadedCount() const { return uploadedCount; }
    // Instances the last draw drew, and the sides it left out.
    std::size_t lastDrawnCount() const { return drawn.size(); }
    std::size_t lastHiddenCount() const { return hiddenCount; }

private:
    // What the shader reads of one instance; plain bytes, compared as such.
    struct Instance {
        float modelMatrix[16];
        std::uint8_t colour[4];
        float brightness;
        std::uint32_t hiddenSides;
    };
    // What the model matrix is made of.
    struct Placement {
        float position[3];
        float rotation[3];
        float scale[3];
    };
    struct Member {
        Placement placement;
        Instance instance;
        bool aligned = false;
        bool opaque = false;
        bool open = false;
    };

    void setUpVertexArray(const PelmoMesh& mesh, int vertexStride, const Locations& locations);
    // Whether the box of some member was opened or closed since the last frame.
    bool markOpenMembers(const glm::vec3& viewpoint, float margin);
    void hideBuriedSides();
    void upload();

    std::shared_ptr<OGLNewAgeRendererPool::Geometry> sharedGeometry;
    std::optional<MeshBoxSides> box;
    std::int32_t indicesCount = 0;
    std::uint32_t vertexArray = 0;
    std::uint32_t sideBuffer = 0;
    std::uint32_t instanceBuffer = 0;
    std::size_t capacity = 0;
    std::size_t uploadedCount = 0;
    std::size_t hiddenCount = 0;

    // The members in order; those from count on were not added this frame.
    std::vector<Member> members;
    std::size_t count = 0;
    // Whether this frame's members differ from the last frame's.
    bool changed = false;
    // What the buffer holds, and this frame's instances.
    std::vector<Instance> drawn;
    std::vector<Instance> current;
};

} // namespace Pelmo
