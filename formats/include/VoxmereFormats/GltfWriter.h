#pragma once

#include <VoxmereFormats/Mesh.h>

#include <span>
#include <string>

namespace VoxmereFormats {

// glTF 2.0: a node for each model, named as the model, with a mesh of a primitive for each of its colours
// (positions, normals, triangle indices); a material for each colour of any model, its baseColorFactor the
// colour in linear light; cube units, y up.
class GltfWriter {
public:
    // Binary .glb: the JSON and the buffer in one file.
    static std::string writeGlb(std::span<const ModelMesh> models);
    // Text .gltf with its buffer embedded as a base64 data URI.
    static std::string writeGltf(std::span<const ModelMesh> models);
};

} // namespace VoxmereFormats
