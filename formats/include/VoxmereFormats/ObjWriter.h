#pragma once

#include <VoxmereFormats/Mesh.h>

#include <span>
#include <string>

namespace VoxmereFormats {

struct ObjFiles {
    std::string obj;
    std::string mtl;
};

// Wavefront OBJ with its MTL material library: an object for each model (`o NAME`, white space and control
// characters in the name written as `_`, so that it stays one word on its line), its faces as triangles; a
// material for each colour of any model.
class ObjWriter {
public:
    // mtlName: the material library's file name, as the OBJ file refers to it (beside it) on its mtllib line.
    // Throws when the name cannot stand there: when it is empty, starts with a space or holds a control
    // character (a line end, a tab).
    static ObjFiles write(std::span<const ModelMesh> models, const std::string& mtlName);
};

} // namespace VoxmereFormats
