/*
 * Builds the flat vertex and index buffers for OpenGL and the list of bone matrices that vertices
 * refer to by index. populateAnimationTransformationMatrices() has to run before updateGlData(),
 * because it gives the vertices the matrix indices and weights that the buffer then copies.
 * Matrices can afterwards be looked up by bone name.
 */
#include <Pelmo/PelmoMesh.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <iostream>

// Three position floats, two texture coordinates and four pairs of matrix index and weight make 3
// + 2 + 4 * 2 = 13. This must match what updateGlData() appends for a vertex.
int PelmoMesh::glVertexCount() { return 13; }

int PelmoMesh::glVertexSize() { return glVertexCount() * sizeof(float); }

void PelmoMesh::updateGlData()
{
    glVertices.clear();
    glVertices.reserve(vertices.size() * glVertexCount());
    for (const auto& vertex : vertices) {
        glVertices.insert(glVertices.end(), { vertex->position->x, vertex->position->y, vertex->position->z,
                                              vertex->uvTextureCoordinates->u, vertex->uvTextureCoordinates->v });
        for (int slot = 0; slot < 4; slot++) {
            // The index is stored as a float because the buffer has one element type.
            glVertices.push_back(float(vertex->indexForAnimationMatrixAtShaderIndex(slot)));
            glVertices.push_back(vertex->vertexWeightAtShaderIndex(slot));
        }
    }
    glIndices = indices;
    glIndicesSize = indices.size() * sizeof(std::uint16_t);
    glIndicesCount = int(indices.size());
    // Size in bytes: with four-byte floats a vertex takes 52, so three vertices take 156.
    glVerticesSize = vertices.size() * glVertexSize();
    glDataUpdated = true;
}

void PelmoMesh::populateAnimationTransformationMatrices()
{
    animationTransformationMatrices.clear();
    auto unitMatrix = std::make_shared<Pelmo::AnimationTransformationMatrix>();
    unitMatrix->name = std::make_shared<std::string>("Unit Matrix");
    // The unit matrix takes position 0, so the first bone gets index 1.
    animationTransformationMatrices.push_back(unitMatrix);

    for (const auto& bone : bones) {
        if (!bone->name) {
            VostrelCore::Utils::throwRuntimeException("Bone name is null");
        }
        auto entry = std::make_shared<Pelmo::AnimationTransformationMatrix>();
        entry->index = std::int64_t(animationTransformationMatrices.size());
        entry->name = std::make_shared<std::string>(*bone->name);
        entry->vertexWeights = bone->vertexWeights;
        for (const auto& vertexWeight : bone->vertexWeights) {
            // The sign is tested before the cast, which would turn -1 into a huge number.
            if (vertexWeight->vertexID < 0 || size_t(vertexWeight->vertexID) >= vertices.size()) {
                VostrelCore::Utils::throwRuntimeException(
                    "Bone " + *bone->name + " names vertex ID " + std::to_string(vertexWeight->vertexID)
                    + ", but the mesh has " + std::to_string(vertices.size()) + " vertices");
            }
            vertices[vertexWeight->vertexID]->setWeigthForMatrixAtIndex(vertexWeight->weight, int(entry->index));
        }
        animationTransformationMatrices.push_back(entry);
    }
    std::cout << "Populated animation transformation matrices vector, size: " << animationTransformationMatrices.size()
              << std::endl;
}

std::shared_ptr<Pelmo::AnimationTransformationMatrix>
PelmoMesh::animationTransformationMatrixWithName(std::shared_ptr<std::string> name)
{
    // If two bones share a name, the first one is returned; an unknown name is an error.
    for (const auto& entry : animationTransformationMatrices) {
        if (*entry->name == *name) {
            return entry;
        }
    }
    VostrelCore::Utils::throwRuntimeException("No such animation transformation matrix with name " + *name);
}
