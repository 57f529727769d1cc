#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include <Pelmo/PelmoUVTextureCoordinates.h>
#include <Pelmo/PelmoVector.h>

class PelmoVertex {
public:
    PelmoVertex(float x, float y, float z, float u, float v);

    // Makes the vertex follow the animation matrix of that index with that weight; throws
    // "More than 4 bones does not supported by engine" for a fifth distinct matrix index.
    void setWeigthForMatrixAtIndex(float weight, int matrixIndex);
    int indexForAnimationMatrixAtShaderIndex(int slot) const;
    float vertexWeightAtShaderIndex(int slot) const;

    std::shared_ptr<PelmoVector> position;
    std::shared_ptr<PelmoUVTextureCoordinates> uvTextureCoordinates;
    std::map<int, float> weightForMatrixIndex;
    // In the order they were set.
    std::vector<float> weights;
    // A vertex without bones follows matrix 0, the identity, with weight 1.
    std::array<float, 4> shaderWeights = { 1, 0, 0, 0 };
    std::array<int, 4> shaderMatrixIndices = { 0, 0, 0, 0 };
};
