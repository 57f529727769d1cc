/*
 * Shares GL textures and geometry between users whose bytes are equal. The key in each map is the
 * content itself and the value a weak pointer, so the pool alone keeps no holder alive. A lookup
 * hands out the live holder or makes one; when the last user lets go, the holder's destructor
 * deletes the GL names and removes its map entry. Holders own the pool in turn, so the maps
 * outlast them, and the pool has to be owned by a shared pointer for shared_from_this() to work.
 */
#include <Pelmo/OGLNewAgeRendererPool.h>

#include <Pelmo/PelmoMesh.h>

#include <GL/glew.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Pelmo {

namespace {

    constexpr int kBytesPerPixel = 4;

    // The bytes that glTexImage2D reads from the surface, behind its size.
    std::string textureKey(const SDL_Surface& surface)
    {
        // Without the size, a 2 by 8 and a 4 by 4 surface with the same bytes would get one key.
        const int size[2] = { surface.w, surface.h };
        std::string key(reinterpret_cast<const char*>(size), sizeof size);
        key.append(static_cast<const char*>(surface.pixels),
                   static_cast<std::size_t>(surface.w) * surface.h * kBytesPerPixel);
        return key;
    }

    std::string geometryKey(const PelmoMesh& mesh)
    {
        // The length marks where vertices end and indices begin, so bytes cannot move from one
        // part to the other and still give the same key.
        const std::uint64_t vertexBytes = mesh.glVerticesSize;
        std::string key(reinterpret_cast<const char*>(&vertexBytes), sizeof vertexBytes);
        key.append(reinterpret_cast<const char*>(mesh.glVertices.data()), mesh.glVerticesSize);
        key.append(reinterpret_cast<const char*>(mesh.glIndices.data()), mesh.glIndicesSize);
        return key;
    }

    bool allPixelsAre(const SDL_Surface& surface, std::array<std::uint8_t, 4>& colour)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
        const std::size_t size = static_cast<std::size_t>(surface.w) * surface.h * kBytesPerPixel;
        // There is no first pixel to compare with or copy.
        if (size == 0) {
            return false;
        }
        for (std::size_t at = kBytesPerPixel; at < size; at += kBytesPerPixel) {
            if (std::memcmp(bytes, bytes + at, kBytesPerPixel) != 0) {
                return false;
            }
        }
        std::copy(bytes, bytes + kBytesPerPixel, colour.begin());
        return true;
    }

    // Every level of a texture of one colour is that colour, so the levels are filled here: the driver's mipmap
    // pass would cost software GL a shader compile on first use and a wait for its rasterizer threads every time.
    void fillLevelsBelowTheFirst(int width, int height, const std::array<std::uint8_t, 4>& colour)
    {
        std::vector<std::uint8_t> level;
        // 8 by 2 gives 4 by 1, 2 by 1 and 1 by 1 as levels 1 to 3. The chain has to reach 1 by 1,
        // or the mipmap filter set in texture() would find the texture incomplete.
        for (int index = 1; width > 1 || height > 1; index++) {
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
            level.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
            for (std::size_t at = 0; at < level.size(); at += kBytesPerPixel) {
                std::copy(colour.begin(), colour.end(), level.begin() + static_cast<std::ptrdiff_t>(at));
            }
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        }
    }

    // Finds the live holder of a key, or makes one with the given maker.
    template <typename Shared, typename Make>
    std::shared_ptr<Shared> findOrMake(std::map<std::string, std::weak_ptr<Shared>>& entries, std::string key,
                                       Make make)
    {
        // Map iterators stay valid while other entries come and go, so a holder can keep this one
        // for its destructor. A new key starts with an empty weak pointer, which lock() turns into
        // null like an expired one.
        auto [entry, added] = entries.try_emplace(std::move(key));
        if (auto existing = entry->second.lock()) {
            return existing;
        }
        try {
            auto made = make(entry);
            entry->second = made;
            return made;
        } catch (...) {
            if (added) {
                entries.erase(entry);
            }
            throw;
        }
    }

} // namespace

OGLNewAgeRendererPool::Texture::Texture(std::shared_ptr<OGLNewAgeRendererPool> pool,
                                        std::map<std::string, std::weak_ptr<Texture>>::iterator entry)
    : pool(std::move(pool))
    , entry(entry)
{
    glGenTextures(1, &name);
}

// The weak pointer to this holder has expired by the time its destructor runs, so the entry is
// normally erased. The pool member is released after this body, so the map is still there.
OGLNewAgeRendererPool::Texture::~Texture()
{
    glDeleteTextures(1, &name);
    // A holder made again for the same pixels, after this one expired, owns the entry now.
    if (entry->second.expired()) {
        pool->textures.erase(entry);
    }
}

OGLNewAgeRendererPool::Geometry::Geometry(std::shared_ptr<OGLNewAgeRendererPool> pool,
                                          std::map<std::string, std::weak_ptr<Geometry>>::iterator entry,
                                          const PelmoMesh& mesh)
    : pool(std::move(pool))
    , entry(entry)
{
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // Bound first so that the vertex array records the index buffer. No attribute pointers are set
    // here; that is left to the user.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.glVerticesSize), mesh.glVertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.glIndicesSize), mesh.glIndices.data(),
                 GL_STATIC_DRAW);
}

OGLNewAgeRendererPool::Geometry::~Geometry()
{
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    if (entry->second.expired()) {
        pool->geometries.erase(entry);
    }
}

std::shared_ptr<OGLNewAgeRendererPool::Texture> OGLNewAgeRendererPool::texture(const SDL_Surface& surface)
{
    // A found texture is returned without being bound, so the caller has to bind it. The key holds
    // its own copy of the pixels, and later changes to the surface do not reach the texture.
    return findOrMake(textures, textureKey(surface), [&](auto entry) {
        auto made = std::make_shared<Texture>(shared_from_this(), entry);
        glBindTexture(GL_TEXTURE_2D, made->name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface.w, surface.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface.pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        made->singleColour = allPixelsAre(surface, made->colour);
        if (made->singleColour) {
            fillLevelsBelowTheFirst(surface.w, surface.h, made->colour);
        } else {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        return made;
    });
}

std::shared_ptr<OGLNewAgeRendererPool::Geometry> OGLNewAgeRendererPool::geometry(const PelmoMesh& mesh)
{
    auto shared = findOrMake(geometries, geometryKey(mesh),
                             [&](auto entry) { return std::make_shared<Geometry>(shared_from_this(), entry, mesh); });
    // Making a geometry binds it but finding one does not, so both cases are brought to the same
    // state.
    glBindVertexArray(shared->vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, shared->vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shared->indexBuffer);
    return shared;
}

} // namespace Pelmo
