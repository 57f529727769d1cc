#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Pelmo/AnimationTransformationMatrix.h>
#include <Pelmo/PelmoBone.h>
#include <Pelmo/PelmoVertex.h>
#include <VostrelCommonTraits/PelmoMaterial.h>

class PelmoMesh : public std::enable_shared_from_this<PelmoMesh> {
public:
    virtual ~PelmoMesh() = default;

    // Floats per packed vertex: x, y, z, u, v, then index and weight of bones 0 to 3.
    static int glVertexCount();
    // Stride of a packed vertex in bytes.
    static int glVertexSize();

    // Packs the current vertices and indices for GL; later changes need another call.
    void updateGlData();
    // Rebuilds the animation matrices from the bones and gives the vertices their weights.
    void populateAnimationTransformationMatrices();
    std::shared_ptr<Pelmo::AnimationTransformationMatrix>
    animationTransformationMatrixWithName(std::shared_ptr<std::string> name);

    std::vector<std::shared_ptr<PelmoVertex>> vertices;
    // Three per triangle, counter-clockwise when seen from the visible side.
    std::vector<std::uint16_t> indices;
    std::vector<std::uint16_t> glIndices;
    std::vector<float> glVertices;
    std::uint64_t glVerticesSize = 0;
    std::uint64_t glIndicesSize = 0;
    int glIndicesCount = 0;
    std::shared_ptr<PelmoMaterial> material;
    std::vector<std::shared_ptr<Pelmo::AnimationTransformationMatrix>> animationTransformationMatrices;
    std::vector<std::shared_ptr<PelmoBone>> bones;
    // The renderer refuses a mesh that was never packed.
    bool glDataUpdated = false;
};
