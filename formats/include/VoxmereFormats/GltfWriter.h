#pragma once

#include <VoxmereFormats/Mesh.h>

#include <string>

namespace VoxmereFormats {

// glTF 2.0: one mesh with a primitive for each colour (positions, normals, triangle indices) and a material
// for each, its baseColorFactor the colour in linear light; cube units, y up.
class GltfWriter {
public:
    // Binary .glb: the JSON and the buffer in one file.
    static std::string writeGlb(const Mesh& mesh);
    // Text .gltf with its buffer embedded as a base64 data URI.
    static std::string writeGltf(const Mesh& mesh);
};

} // namespace VoxmereFormats
