#pragma once

#include <VoxmereFormats/Mesh.h>

#include <string>

namespace VoxmereFormats {

struct ObjFiles {
    std::string obj;
    std::string mtl;
};

// Wavefront OBJ with its MTL material library: the mesh's faces as triangles, a material for each colour.
class ObjWriter {
public:
    // mtlName: the material library's file name, as the OBJ file refers to it (beside it) on its mtllib line.
    // Throws when the name cannot stand there: when it is empty, starts with a space or holds a control
    // character (a line end, a tab).
    static ObjFiles write(const Mesh& mesh, const std::string& mtlName);
};

} // namespace VoxmereFormats
