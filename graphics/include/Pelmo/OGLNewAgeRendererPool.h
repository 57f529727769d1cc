#pragma once

#include <SDL2/SDL_surface.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

class PelmoMesh;

namespace Pelmo {

// GL objects shared by content: one texture for every surface with the same pixels, one vertex array with
// its buffers for every mesh with the same packed vertices and indices. Each is freed when its last holder
// lets go. Needs a current GL context for every call and every release.
class OGLNewAgeRendererPool : public std::enable_shared_from_this<OGLNewAgeRendererPool> {
public:
    // A texture with its mipmaps, uploaded once per distinct picture.
    class Texture {
    public:
        Texture(std::shared_ptr<OGLNewAgeRendererPool> pool,
                std::map<std::string, std::weak_ptr<Texture>>::iterator entry);
        Texture(const Texture&) = delete;
        Texture& operator=(const Texture&) = delete;
        ~Texture();

        std::uint32_t name = 0;
        // Whether every pixel is the same; then colour holds its red, green, blue and alpha.
        bool singleColour = false;
        std::array<std::uint8_t, 4> colour {};

    private:
        std::shared_ptr<OGLNewAgeRendererPool> pool;
        std::map<std::string, std::weak_ptr<Texture>>::iterator entry;
    };

    class Geometry {
    public:
        Geometry(std::shared_ptr<OGLNewAgeRendererPool> pool,
                 std::map<std::string, std::weak_ptr<Geometry>>::iterator entry, const PelmoMesh& mesh);
        Geometry(const Geometry&) = delete;
        Geometry& operator=(const Geometry&) = delete;
        ~Geometry();

        std::uint32_t vertexArray = 0;
        std::uint32_t vertexBuffer = 0;
        std::uint32_t indexBuffer = 0;

    private:
        std::shared_ptr<OGLNewAgeRendererPool> pool;
        std::map<std::string, std::weak_ptr<Geometry>>::iterator entry;
    };

    // The texture holding the surface's pixels as they are now.
    std::shared_ptr<Texture> texture(const SDL_Surface& surface);
    // Leaves the vertex array and both buffers bound.
    std::shared_ptr<Geometry> geometry(const PelmoMesh& mesh);

    std::size_t texturesCount() const { return textures.size(); }
    std::size_t geometriesCount() const { return geometries.size(); }

private:
    std::map<std::string, std::weak_ptr<Texture>> textures;
    std::map<std::string, std::weak_ptr<Geometry>> geometries;
};

} // namespace Pelmo
