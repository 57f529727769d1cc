#pragma once

#include <memory>
#include <string>
#include <vector>

#include <Pelmo/PelmoVertexWeight.h>

class PelmoBone {
public:
    virtual ~PelmoBone() = default;

    // Only a named bone is written: depth tabs, "Bone - " name, then its weight list.
    std::shared_ptr<std::string> serializeIntoString(int depth);

    // Also the name of the animation matrix made from it and of the node that moves it.
    std::shared_ptr<std::string> name;
    std::vector<std::shared_ptr<PelmoVertexWeight>> vertexWeights;
};
