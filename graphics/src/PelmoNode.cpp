#include <Pelmo/PelmoNode.h>

std::shared_ptr<std::string> PelmoNode::serializeIntoString(int depth)
{
    std::string indentation(depth, '\t');
    auto text = std::make_shared<std::string>(indentation + "Node - " + (name ? *name : "<NO NAME>") + "\n");
    // A node read without a Matrix line has no matrix to write.
    if (transformationMatrix) {
        *text += *transformationMatrix->serializeIntoString(depth + 1);
    }
    if (!childs.empty()) {
        *text += indentation + "Node Childs\n";
        for (const auto& child : childs) {
            *text += *child->serializeIntoString(depth + 1);
        }
    }
    return text;
}
