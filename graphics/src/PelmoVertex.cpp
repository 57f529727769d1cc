#include <Pelmo/PelmoVertex.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>

PelmoVertex::PelmoVertex(float x, float y, float z, float u, float v)
    : position(std::make_shared<PelmoVector>(x, y, z))
    , uvTextureCoordinates(std::make_shared<PelmoUVTextureCoordinates>(u, v))
{
}

void PelmoVertex::setWeigthForMatrixAtIndex(float weight, int matrixIndex)
{
    // Each call takes one of the four shader slots, so a fifth call fails, whether its
    // matrix index is new (a fifth bone) or repeated; the vertex keeps its first four.
    if (weights.size() == shaderMatrixIndices.size()) {
        VostrelCore::Utils::throwRuntimeException("More than 4 bones does not supported by engine");
    }
    weightForMatrixIndex[matrixIndex] = weight;
    weights.push_back(weight);
    shaderMatrixIndices[weights.size() - 1] = matrixIndex;
    std::copy(weights.begin(), weights.end(), shaderWeights.begin());
}

int PelmoVertex::indexForAnimationMatrixAtShaderIndex(int slot) const { return shaderMatrixIndices.at(slot); }

float PelmoVertex::vertexWeightAtShaderIndex(int slot) const { return shaderWeights.at(slot); }
