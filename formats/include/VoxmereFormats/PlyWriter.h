#pragma once

#include <VoxmereFormats/Mesh.h>

#include <string>

namespace VoxmereFormats {

// PLY, which mesh and point-cloud tools read: the mesh's faces as triangles over corners of their own, each
// corner with its face's colour.
class PlyWriter {
public:
    // Little-endian binary, or text when ascii.
    static std::string write(const Mesh& mesh, bool ascii);
};

} // namespace VoxmereFormats
