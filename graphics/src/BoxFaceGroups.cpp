#include <Pelmo/BoxFaceGroups.h>

#include <Pelmo/OGLNewAgeRenderer.h>
#include <Pelmo/ShaderTexts.h>

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include <cstddef>

using VostrelEngine::CommonTraits::BoxFace;

namespace Pelmo {

namespace {

    // What the program reads of a corner.
    struct Vertex {
        float cell[3];
        std::uint8_t corner[3];
        std::uint8_t side;
        std::uint8_t colour[4];
        std::uint8_t occlusion;
    };

    // Each side's corners and triangles as the editor's unit cube has them, by side (-x, +x, -y, +y, -z, +z).
    struct SideShape {
        std::uint8_t corners[4][3];
        const std::uint32_t* triangles;
    };
    // Both orders split the square along the diagonal 0-2. Seen from outside, the corners of side
    // 2 run counter-clockwise and those of the other sides clockwise, so side 2 needs its own
    // order for every triangle to come out counter-clockwise.
    constexpr std::uint32_t wallTriangles[6] = { 2, 0, 3, 0, 2, 1 };
    constexpr std::uint32_t floorTriangles[6] = { 1, 2, 0, 3, 0, 2 };
    constexpr SideShape sideShapes[6] = {
        { { { 0, 0, 0 }, { 0, 1, 0 }, { 0, 1, 1 }, { 0, 0, 1 } }, wallTriangles },
        { { { 1, 1, 0 }, { 1, 0, 0 }, { 1, 0, 1 }, { 1, 1, 1 } }, wallTriangles },
        { { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 0, 1 }, { 0, 0, 1 } }, floorTriangles },
        { { { 0, 1, 0 }, { 1, 1, 0 }, { 1, 1, 1 }, { 0, 1, 1 } }, wallTriangles },
        { { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 } }, wallTriangles },
        { { { 0, 1, 1 }, { 1, 1, 1 }, { 1, 0, 1 }, { 0, 0, 1 } }, wallTriangles },
    };

    // Where a face's corners are its cornerOcclusion's: by the corner's offsets along the other two axes.
    std::uint8_t occlusionOf(const BoxFace& face, const std::uint8_t (&corner)[3])
    {
        const int axis = face.side / 2;
        const int lower = axis == 0 ? 1 : 0;
        const int higher = axis == 2 ? 1 : 2;
        return face.cornerOcclusion[static_cast<std::size_t>(corner[lower] + 2 * corner[higher])];
    }

    // The corner after which a side's triangles are counted. Each side is split along the diagonal of its corners 0
    // and 2; when those two are darker than the other two, turning the corners by one splits it along the brighter
    // diagonal instead, so that the shading of both triangles meets without a crease along the split.
    std::uint32_t firstCornerOf(const BoxFace& face, const SideShape& shape)
    {
        const auto occlusion = [&](int corner) { return occlusionOf(face, shape.corners[corner]); };
        return occlusion(0) + occlusion(2) > occlusion(1) + occlusion(3) ? 1 : 0;
    }

} // namespace

BoxFaceGroups::BoxFaceGroups(const glm::mat4& projection)
    : program(OGLNewAgeRenderer::common_get_shader_program(boxFaceVertexShaderText, boxFaceFragmentShaderText))
{
    useProjection(projection);
    viewMatrix = glGetUniformLocation(program, "viewMatrix");
    shadeSidesLocation = glGetUniformLocation(program, "shadeSides");
    shadeCornersLocation = glGetUniformLocation(program, "shadeCorners");
    drawEdgesLocation = glGetUniformLocation(program, "drawEdges");
}

void BoxFaceGroups::useProjection(const glm::mat4& projection)
{
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "projectionMatrix"), 1, GL_FALSE, glm::value_ptr(projection));
}

BoxFaceGroups::~BoxFaceGroups()
{
    for (auto& [key, group] : groups) {
        release(group);
    }
    glDeleteProgram(program);
}

// Frees only the GL objects; the map entry stays, so the caller has to drop it or be ending the
// whole map.
void BoxFaceGroups::release(Group& group)
{
    glDeleteVertexArrays(1, &group.vertexArray);
    glDeleteBuffers(1, &group.vertices);
    glDeleteBuffers(1, &group.indices);
}

void BoxFaceGroups::show(const VostrelEngine::CommonTraits::BoxFaceGroup& key, const std::vector<BoxFace>& faces)
{
    changed = true;
    auto found = groups.find(key);
    if (faces.empty()) {
        if (found != groups.end()) {
            release(found->second);
            groups.erase(found);
        }
        return;
    }
    if (found == groups.end()) {
        Group made;
        glGenVertexArrays(1, &made.vertexArray);
        glGenBuffers(1, &made.vertices);
        glGenBuffers(1, &made.indices);
        glBindVertexArray(made.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, made.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indices);
        const auto attribute
            = [&](const char* name) { return static_cast<GLuint>(glGetAttribLocation(program, name)); };
        glVertexAttribPointer(attribute("cell"), 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, cell)));
        glVertexAttribPointer(attribute("corner"), 3, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, corner)));
        glVertexAttribIPointer(attribute("side"), 1, GL_UNSIGNED_BYTE, sizeof(Vertex),
                               reinterpret_cast<void*>(offsetof(Vertex, side)));
        glVertexAttribPointer(attribute("faceColour"), 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, colour)));
        glVertexAttribPointer(attribute("occlusion"), 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, occlusion)));
        for (const char* name : { "cell", "corner", "side", "faceColour", "occlusion" }) {
            glEnableVertexAttribArray(attribute(name));
        }
        glBindVertexArray(0);
        found = groups.emplace(key, made).first;
    }
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(faces.size() * 4);
    indices.reserve(faces.size() * 6);
    for (const BoxFace& face : faces) {
        const SideShape& shape = sideShapes[face.side];
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const auto& corner : shape.corners) {
            vertices.push_back({ { static_cast<float>(face.cell[0]), static_cast<float>(face.cell[1]),
                                   static_cast<float>(face.cell[2]) },
                                 { corner[0], corner[1], corner[2] },
                                 face.side,
                                 { face.colour[0], face.colour[1], face.colour[2], 255 },
                                 occlusionOf(face, corner) });
        }
        const std::uint32_t turn = firstCornerOf(face, shape);
        for (int index = 0; index < 6; index++) {
            indices.push_back(first + (shape.triangles[index] + turn) % 4);
        }
    }
    Group& group = found->second;
    group.faces = faces.size();
    glBindVertexArray(group.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, group.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void BoxFaceGroups::draw(const glm::mat4& view, const Shading& shading, std::uint32_t programAfter)
{
    changed = false;
    if (groups.empty()) {
        return;
    }
    glUseProgram(program);
    glUniformMatrix4fv(viewMatrix, 1, GL_FALSE, glm::value_ptr(view));
    glUniform1i(shadeSidesLocation, shading.sides ? 1 : 0);
    glUniform1i(shadeCornersLocation, shading.corners ? 1 : 0);
    glUniform1i(drawEdgesLocation, shading.edges ? 1 : 0);
    for (const auto& [key, group] : groups) {
        glBindVertexArray(group.vertexArray);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(group.faces * 6), GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glUseProgram(programAfter);
}

} // namespace Pelmo
