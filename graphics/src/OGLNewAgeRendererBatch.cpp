#include <Pelmo/OGLNewAgeRendererBatch.h>

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>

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
    glVertexAttribPointer(location, size, type, normalized, static_cast<GLsizei>(stride),
        reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
    glEnableVertexAttribArray(location);
}

} // namespace

OGLNewAgeRendererBatch::OGLNewAgeRendererBatch(std::shared_ptr<OGLNewAgeRendererPool::Geometry> geometry,
    std::int32_t indicesCount, int vertexStride, const Locations& locations)
    : sharedGeometry(std::move(geometry))
    , indicesCount(indicesCount)
{
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &instanceBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, sharedGeometry->indexBuffer);

    // The mesh's packed vertex: x, y, z, u, v, then index and weight of bones 0 to 3.
    glBindBuffer(GL_ARRAY_BUFFER, sharedGeometry->vertexBuffer);
    const struct {
        int location;
        GLint size;
        std::size_t offset;
    } perVertex[] = {{locations.vertex, 3, 0}, {locations.boneInfo[0], 2, 20}, {locations.boneInfo[1], 2, 28},
        {locations.boneInfo[2], 2, 36}, {locations.boneInfo[3], 2, 44}};
    for (const auto& attribute : perVertex) {
        if (attribute.location >= 0) {
            glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE, vertexStride,
                reinterpret_cast<const void*>(attribute.offset));
            glEnableVertexAttribArray(attribute.location);
        }
    }

    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int column = 0; column < 4; column++) {
        instanceAttribute(locations.modelMatrix < 0 ? -1 : locations.modelMatrix + column, 4, GL_FLOAT, GL_FALSE,
            sizeof(Instance), offsetof(Instance, modelMatrix) + column * 4 * sizeof(float));
    }
    instanceAttribute(locations.colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Instance), offsetof(Instance, colour));
    instanceAttribute(locations.brightness, 1, GL_FLOAT, GL_FALSE, sizeof(Instance), offsetof(Instance, brightness));
    glBindVertexArray(0);
}

OGLNewAgeRendererBatch::~OGLNewAgeRendererBatch()
{
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &instanceBuffer);
}

void OGLNewAgeRendererBatch::clear()
{
    current.clear();
    usedThisFrame = false;
}

void OGLNewAgeRendererBatch::add(const glm::mat4& modelMatrix, const std::array<std::uint8_t, 4>& colour,
    float brightness)
{
    Instance instance;
    std::memcpy(instance.modelMatrix, glm::value_ptr(modelMatrix), sizeof instance.modelMatrix);
    std::copy(colour.begin(), colour.end(), instance.colour);
    instance.brightness = brightness;
    current.push_back(instance);
    usedThisFrame = true;
}

void OGLNewAgeRendererBatch::upload()
{
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    if (current.size() > capacity) {
        capacity = std::max({current.size(), capacity * 2, kSmallestCapacity});
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
        drawn.clear();
    }
    // Instances are plain bytes: the first differing one starts the upload.
    std::size_t first = 0;
    const std::size_t common = std::min(drawn.size(), current.size());
    while (first < common && std::memcmp(&drawn[first], &current[first], sizeof(Instance)) == 0) {
        first++;
    }
    uploadedCount = current.size() - first;
    if (uploadedCount > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Instance)),
            static_cast<GLsizeiptr>(uploadedCount * sizeof(Instance)), current.data() + first);
    }
    drawn.swap(current);
    current.clear();
}

void OGLNewAgeRendererBatch::draw()
{
    const auto count = static_cast<GLsizei>(current.size());
    upload();
    glBindVertexArray(vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, indicesCount, GL_UNSIGNED_SHORT, nullptr, count);
}

} // namespace Pelmo
