#pragma once

#include <VoxmereFormats/Mesh.h>

#include <string>
#include <vector>

namespace VoxmereFormats {

// Binary STL, what 3D printers' slicers take: the faces as triangles, each with its normal, and no colours.
class StlWriter {
public:
    static std::string write(const std::vector<Face>& faces);
};

} // namespace VoxmereFormats
