#pragma once

#include <memory>
#include <string>
#include <vector>

#include <Pelmo/PelmoMatrix.h>

class PelmoNode : public std::enable_shared_from_this<PelmoNode> {
public:
    virtual ~PelmoNode() = default;

    // depth tabs, "Node - " name, its matrix, then "Node Childs" and the children, recursively.
    std::shared_ptr<std::string> serializeIntoString(int depth);

    std::shared_ptr<std::string> name;
    std::vector<std::shared_ptr<PelmoNode>> childs;
    std::shared_ptr<PelmoMatrix> transformationMatrix;
};
