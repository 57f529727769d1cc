#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Pelmo/PelmoMatrix.h>
#include <Pelmo/PelmoVertexWeight.h>

namespace Pelmo {

// One bone matrix of a mesh; entry 0 of every mesh is the identity "Unit Matrix".
struct AnimationTransformationMatrix {
    // Position in the mesh's list, the matrix number a vertex names.
    std::int64_t index = 0;
    std::shared_ptr<std::string> name;
    std::shared_ptr<PelmoMatrix> matrix = std::make_shared<PelmoMatrix>();
    std::vector<std::shared_ptr<PelmoVertexWeight>> vertexWeights;
};

} // namespace Pelmo
