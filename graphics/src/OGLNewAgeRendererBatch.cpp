/*
 * Draws many objects that share one mesh with a single instanced call and sends little to the GPU
 * when little has changed. A frame runs clear(), then one add() per object, then draw(). The slots
 * in members outlive clear(), so add() can compare an object with what last stood in its slot and
 * set changed on a difference. After a change, or when the viewpoint opens or closes a box, draw()
 * rebuilds current without buried sides, and upload() sends the part that differs from drawn, the
 * copy of what the buffer holds.
 */
#include <Pelmo/OGLNewAgeRendererBatch.h>

#include <Pelmo/BuriedBoxSides.h>
#include <Pelmo/PelmoMesh.h>
#include <Pelmo/PelmoObject.h>

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <typeinfo>

namespace Pelmo {

namespace {

    // Room for a small scene to grow without moving the buffer.
    constexpr std::size_t kSmallestCapacity = 1024;

    void instanceAttribute(int location, GLint size, GLenum type, GLboolean normalized, std::size_t stride,
                           std::size_t offset)
    {
        if (location < 0) {
            return;
        }
        if (type == GL_UNSIGNED_INT) {
            glVertexAttribIPointer(location, size, type, static_cast<GLsizei>(stride),
                                   reinterpret_cast<const void*>(offset));
        } else {
            glVertexAttribPointer(location, size, type, normalized, static_cast<GLsizei>(stride),
                                  reinterpret_cast<const void*>(offset));
        }
        glVertexAttribDivisor(location, 1);
        glEnableVertexAttribArray(location);
    }

    // Moved and scaled by positive factors, not turned: such a box can bury and be buried along the axes.
    bool isAligned(const float* matrix)
    {
        // Matrices are column-major: 0, 5 and 10 hold the scale, 12 to 14 the translation. The
        // comparison is exact, so even a tiny remainder of a rotation makes the box unaligned.
        const int zeros[9] = { 1, 2, 3, 4, 6, 7, 8, 9, 11 };
        return std::all_of(std::begin(zeros), std::end(zeros), [&](int at) { return matrix[at] == 0; }) && matrix[0] > 0
               && matrix[5] > 0 && matrix[10] > 0 && matrix[15] == 1;
    }

} // namespace

OGLNewAgeRendererBatch::OGLNewAgeRendererBatch(std::shared_ptr<OGLNewAgeRendererPool::Geometry> geometry,
                                               const PelmoMesh& mesh, int vertexStride, const Locations& locations)
    : sharedGeometry(std::move(geometry))
    , box(MeshBoxSides::of(mesh))
    , indicesCount(mesh.glIndicesCount)
{
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &sideBuffer);
    glGenBuffers(1, &instanceBuffer);
    // The vertex array records the index buffer and the attribute pointers, so it has to be bound
    // throughout the setup and unbound before other code binds an index buffer.
    glBindVertexArray(vertexArray);
    setUpVertexArray(mesh, vertexStride, locations);
    glBindVertexArray(0);
}

OGLNewAgeRendererBatch::~OGLNewAgeRendererBatch()
{
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &sideBuffer);
    glDeleteBuffers(1, &instanceBuffer);
}

void OGLNewAgeRendererBatch::setUpVertexArray(const PelmoMesh& mesh, int vertexStride, const Locations& locations)
{
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sharedGeometry->indexBuffer);

    // The mesh's packed vertex: x, y, z, u, v, then index and weight of bones 0 to 3.
    glBindBuffer(GL_ARRAY_BUFFER, sharedGeometry->vertexBuffer);
    const struct {
        int location;
        GLint size;
        std::size_t offset;
    } perVertex[] = { { locations.vertex, 3, 0 },
                      { locations.boneInfo[0], 2, 20 },
                      { locations.boneInfo[1], 2, 28 },
                      { locations.boneInfo[2], 2, 36 },
                      { locations.boneInfo[3], 2, 44 } };
    for (const auto& attribute : perVertex) {
        if (attribute.location >= 0) {
            glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE, vertexStride,
                                  reinterpret_cast<const void*>(attribute.offset));
            glEnableVertexAttribArray(attribute.location);
        }
    }

    std::vector<std::uint32_t> sides(mesh.glVertices.size() / PelmoMesh::glVertexCount(), 0);
    if (box) {
        // A side of -1 becomes 0, the value every vertex has in a mesh without a box; side 0
        // becomes 1.
        std::transform(box->vertexSides.begin(), box->vertexSides.end(), sides.begin(),
                       [](std::int8_t side) { return std::uint32_t(side + 1); });
    }
    glBindBuffer(GL_ARRAY_BUFFER, sideBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sides.size() * sizeof(std::uint32_t)), sides.data(),
                 GL_STATIC_DRAW);
    if (locations.side >= 0) {
        glVertexAttribIPointer(locations.side, 1, GL_UNSIGNED_INT, sizeof(std::uint32_t), nullptr);
        glEnableVertexAttribArray(locations.side);
    }

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // A matrix attribute takes four locations in a row, one per column; column 2 starts 32 bytes
    // into modelMatrix. An absent matrix is passed on as -1, because -1 + column would name real
    // locations from column 1 on.
    for (int column = 0; column < 4; column++) {
        instanceAttribute(locations.modelMatrix < 0 ? -1 : locations.modelMatrix + column, 4, GL_FLOAT, GL_FALSE,
                          sizeof(Instance), offsetof(Instance, modelMatrix) + column * 4 * sizeof(float));
    }
    instanceAttribute(locations.colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance), offsetof(Instance, colour));
    instanceAttribute(locations.brightness, 1, GL_FLOAT, GL_FALSE, sizeof(Instance), offsetof(Instance, brightness));
    instanceAttribute(locations.hiddenSides, 1, GL_UNSIGNED_INT, GL_FALSE, sizeof(Instance),
                      offsetof(Instance, hiddenSides));
}

void OGLNewAgeRendererBatch::clear()
{
    // members stays as it is, for add() to compare against.
    count = 0;
    changed = false;
}

// Slots are matched by the order of adding: the same objects in the same order leave changed
// unset, while one inserted early shifts the rest and can make them all differ.
void OGLNewAgeRendererBatch::add(PelmoObject& object, const std::array<std::uint8_t, 4>& colour)
{
    const Placement placement { { object.position->x, object.position->y, object.position->z },
                                { object.rotation->x, object.rotation->y, object.rotation->z },
                                { object.scale->x, object.scale->y, object.scale->z } };
    const bool fresh = count == members.size();
    if (fresh) {
        members.emplace_back();
    }
    Member& member = members[count++];
    // A kind of object with a matrix of its own may move without its placement changing.
    const bool placedAlike = !fresh && typeid(object) == typeid(PelmoObject)
                             && std::memcmp(&member.placement, &placement, sizeof placement) == 0;
    if (!placedAlike) {
        member.placement = placement;
        std::memcpy(member.instance.modelMatrix, glm::value_ptr(object.matrix()), sizeof member.instance.modelMatrix);
        member.aligned = isAligned(member.instance.modelMatrix);
        changed = true;
    }
    if (fresh || std::memcmp(member.instance.colour, colour.data(), colour.size()) != 0
        || member.instance.brightness != object.brightness) {
        std::copy(colour.begin(), colour.end(), member.instance.colour);
        member.instance.brightness = object.brightness;
        member.opaque = colour[3] == 255;
        changed = true;
    }
}

// Refreshes the open flag of each member, set while the viewpoint is inside an aligned box or
// within margin of it, and tells whether a flag flipped.
bool OGLNewAgeRendererBatch::markOpenMembers(const glm::vec3& viewpoint, float margin)
{
    // Only boxes are ever opened.
    if (!box) {
        return false;
    }
    bool openedOrClosed = false;
    for (std::size_t index = 0; index < count; index++) {
        Member& member = members[index];
        bool open = box && member.aligned;
        const float* matrix = member.instance.modelMatrix;
        for (int axis = 0; axis < 3 && open; axis++) {
            // Say scale 2, translation 10, box low -0.5 and size 1: low is 9 and high 11, so a
            // margin of 0.1 opens the box between 8.9 and 11.1 on this axis.
            const float scale = matrix[axis * 5];
            const float low = matrix[12 + axis] + scale * box->low[axis];
            const float high = low + scale * box->size[axis];
            open = viewpoint[axis] > low - margin && viewpoint[axis] < high + margin;
        }
        openedOrClosed |= open != member.open;
        member.open = open;
    }
    return openedOrClosed;
}

void OGLNewAgeRendererBatch::hideBuriedSides()
{
    current.resize(count);
    for (std::size_t index = 0; index < count; index++) {
        current[index] = members[index].instance;
        current[index].hiddenSides = 0;
    }
    hiddenCount = 0;
    if (!box) {
        return;
    }
    std::vector<BuriedBoxSides::Box> boxes(count);
    for (std::size_t index = 0; index < count; index++) {
        const Member& member = members[index];
        const float* matrix = member.instance.modelMatrix;
        // The last value is false for a see-through box and for one the viewpoint is in or near.
        boxes[index] = { { matrix[12], matrix[13], matrix[14] },
                         { matrix[0], matrix[5], matrix[10] },
                         member.aligned,
                         member.opaque && !member.open };
    }
    const std::vector<std::uint8_t> masks = BuriedBoxSides::find(boxes, box->size);
    // An instance with every side left out is left out whole, the others keep their order.
    constexpr std::uint8_t everySide = (1 << MeshBoxSides::kSides) - 1;
    // Compacts in place: kept never passes index, so no unread instance is overwritten. With masks
    // 0, everySide and 5, the first and third instances end up in slots 0 and 1.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; index++) {
        hiddenCount += std::size_t(std::popcount(masks[index]));
        if (masks[index] != everySide) {
            current[kept] = current[index];
            current[kept++].hiddenSides = masks[index];
        }
    }
    current.resize(kept);
}

void OGLNewAgeRendererBatch::upload()
{
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    if (current.size() > capacity) {
        // Doubling keeps regrowth rare: from 1024, a need of 1025 gives 2048, a need of 5000 gives
        // 5000.
        capacity = std::max({ current.size(), capacity * 2, kSmallestCapacity });
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
        // glBufferData dropped the old contents, so nothing counts as uploaded any more.
        drawn.clear();
    }
    // Instances are plain bytes: the first differing one starts the upload.
    std::size_t first = 0;
    const std::size_t common = std::min(drawn.size(), current.size());
    while (first < common && std::memcmp(&drawn[first], &current[first], sizeof(Instance)) == 0) {
        first++;
    }
    // With 10 instances in both lists and the first difference at 7, three are sent. A list that
    // merely lost its tail sends nothing; the draw count shrinks instead.
    uploadedCount = current.size() - first;
    if (uploadedCount > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Instance)),
                        static_cast<GLsizeiptr>(uploadedCount * sizeof(Instance)), current.data() + first);
    }
    drawn.swap(current);
}

void OGLNewAgeRendererBatch::draw(const glm::vec3& viewpoint, float margin)
{
    // Fewer objects than last time: add() cannot notice the missing ones, so the leftover slots
    // are dropped and flagged here.
    if (count < members.size()) {
        members.resize(count);
        changed = true;
    }
    // markOpenMembers() has to come first: after a true changed, || would skip it and leave the
    // open flags stale for hideBuriedSides().
    if (markOpenMembers(viewpoint, margin) || changed) {
        hideBuriedSides();
        upload();
    } else {
        uploadedCount = 0;
    }
    glBindVertexArray(vertexArray);
    // drawn.size() can be below count, as fully buried instances are left out.
    glDrawElementsInstanced(GL_TRIANGLES, indicesCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(drawn.size()));
}

} // namespace Pelmo
