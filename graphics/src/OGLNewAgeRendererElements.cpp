#include <Pelmo/OGLNewAgeRendererElements.h>

#include <Pelmo/PelmoMesh.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <GL/glew.h>

using VostrelCore::Utils::throwRuntimeException;

namespace Pelmo {

OGLNewAgeRendererElements::OGLNewAgeRendererElements(std::shared_ptr<PelmoMesh> mesh)
    : mesh(mesh)
{
    glGenBuffers(1, &vertexBuffer);
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &indexBuffer);
    indicesCount = mesh->glIndicesCount;
    vertexBufferSize = mesh->glVerticesSize;
    indexBufferSize = mesh->glIndicesSize;
    glGenTextures(1, &texture);

    try {
        performPreRender();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBufferSize), mesh->glVertices.data(),
            GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBufferSize), mesh->glIndices.data(),
            GL_STATIC_DRAW);
        fillTexture();
    } catch (...) {
        // The destructor does not run for a half-built element.
        deleteGLObjects();
        throw;
    }
}

OGLNewAgeRendererElements::~OGLNewAgeRendererElements()
{
    deleteGLObjects();
}

void OGLNewAgeRendererElements::deleteGLObjects()
{
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteTextures(1, &texture);
}

void OGLNewAgeRendererElements::bind()
{
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void OGLNewAgeRendererElements::performPreRender()
{
    bind();
    if (!mesh->material) {
        throwRuntimeException("material is null, crashing");
    }
    if (mesh->material->needsTextureUpdate) {
        fillTexture();
        mesh->material->needsTextureUpdate = false;
    }
}

void OGLNewAgeRendererElements::fillTexture()
{
    SDL_Surface* surface = mesh->material->surface;
    if (surface == nullptr) {
        throwRuntimeException("material surface is null, crashing");
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace Pelmo
