#pragma once

#include <VoxmereFormats/Mesh.h>

#include <array>
#include <cstdint>
#include <string>

namespace VoxmereFormats {

// PLY, which mesh and point-cloud tools read: the mesh's faces as triangles over corners of their own, each
// corner with its face's colour.
class PlyWriter {
public:
    // Little-endian binary, or text when ascii; shift is added to every corner.
    static std::string write(const Mesh& mesh, bool ascii, const std::array<std::int64_t, 3>& shift = {});
};

} // namespace VoxmereFormats
