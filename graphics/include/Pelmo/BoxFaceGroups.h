#pragma once

#include <VostrelCommonTraits/BoxFace.h>

#include <glm/mat4x4.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Pelmo {

// Uncovered sides of unit boxes in groups, each group one vertex buffer drawn with one call: a group is made
// again as a whole when it changes, and a frame draws every group without looking at a box. Each corner is placed
// and coloured as the batched boxes' program does it, and each side split into the same two triangles as the
// editor's cube mesh, so that both draw the same pixels.
class BoxFaceGroups {
public:
    // Needs a current GL context; the program is made here once.
    explicit BoxFaceGroups(const glm::mat4& projection);
    BoxFaceGroups(const BoxFaceGroups&) = delete;
    BoxFaceGroups& operator=(const BoxFaceGroups&) = delete;
    ~BoxFaceGroups();

    // After the window's aspect changed; leaves the program in use.
    void useProjection(const glm::mat4& projection);

    // The group's sides from now on; none removes the group.
    void show(const VostrelEngine::CommonTraits::BoxFaceGroup& group,
              const std::vector<VostrelEngine::CommonTraits::BoxFace>& faces);
    // Whether a group was shown since the last draw.
    bool changedSinceDrawn() const { return changed; }
    struct Shading {
        // By the way each side faces.
        bool sides = false;
        // By the faces' cornerOcclusion.
        bool corners = false;
        // A thin dark line round each side.
        bool edges = false;
    };
    // Leaves the renderer's first program in use. Unshaded, every pixel of a side has the side's one colour.
    void draw(const glm::mat4& view, const Shading& shading, std::uint32_t programAfter);

private:
    struct Group {
        std::uint32_t vertexArray = 0;
        std::uint32_t vertices = 0;
        std::uint32_t indices = 0;
        std::size_t faces = 0;
    };
    void release(Group& group);

    std::uint32_t program = 0;
    int viewMatrix = -1;
    int shadeSidesLocation = -1;
    int shadeCornersLocation = -1;
    int drawEdgesLocation = -1;
    std::map<VostrelEngine::CommonTraits::BoxFaceGroup, Group> groups;
    bool changed = false;
};

} // namespace Pelmo
