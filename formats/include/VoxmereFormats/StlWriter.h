#pragma once

#include <VoxmereFormats/Mesh.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace VoxmereFormats {

// Binary STL, what 3D printers' slicers take: the faces as triangles, each with its normal, and no colours.
class StlWriter {
public:
    // shift: added to every corner.
    static std::string write(const std::vector<Face>& faces, const std::array<std::int64_t, 3>& shift = {});
};

} // namespace VoxmereFormats
