/*
 * Holds the GL names for drawing one mesh, taken from a pool that shares equal geometry and
 * textures, and binds them before a draw. The shared pointers kept beside the plain names keep
 * those names alive. performPreRender() also looks up a texture again when the material asks for
 * it.
 */
#include <Pelmo/OGLNewAgeRendererElements.h>

#include <Pelmo/PelmoMesh.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <GL/glew.h>

using VostrelCore::Utils::throwRuntimeException;

namespace Pelmo {

OGLNewAgeRendererElements::OGLNewAgeRendererElements(std::shared_ptr<PelmoMesh> mesh,
                                                     std::shared_ptr<OGLNewAgeRendererPool> pool)
    : mesh(mesh)
    , pool(std::move(pool))
{
    indicesCount = mesh->glIndicesCount;
    vertexBufferSize = mesh->glVerticesSize;
    indexBufferSize = mesh->glIndicesSize;
    // The parameter pool has been moved from, so the member is named explicitly.
    geometry = this->pool->geometry(*mesh);
    vertexArray = geometry->vertexArray;
    vertexBuffer = geometry->vertexBuffer;
    indexBuffer = geometry->indexBuffer;
    if (!mesh->material) {
        throwRuntimeException("material is null, crashing");
    }
    fillTexture();
    mesh->material->needsTextureUpdate = false;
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
    // The old texture is held until the lookup returns, so unchanged pixels find it again. bind()
    // may have bound the old name, hence the new bind below.
    sharedTexture = pool->texture(*surface);
    texture = sharedTexture->name;
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace Pelmo
