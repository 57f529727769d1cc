/*
 * Writes a bone as tab-indented text, with its vertex weights two levels deeper.
 */
#include <Pelmo/PelmoBone.h>

#include <iostream>

std::shared_ptr<std::string> PelmoBone::serializeIntoString(int depth)
{
    auto text = std::make_shared<std::string>();
    // A bone without a name yields an empty string, and its vertex weights are left out too.
    if (name) {
        std::string indentation(depth, '\t');
        *text += indentation + "Bone - " + *name + "\n";
        if (!vertexWeights.empty()) {
            *text += indentation + "\tVertex Weights\n";
            for (const auto& vertexWeight : vertexWeights) {
                *text += *vertexWeight->serializeIntoString(depth + 2) + "\n";
            }
            *text += indentation + "\tVertex Weights End\n";
        }
    }
    std::cout << "Serialized Bone data:" << *text << std::endl;
    return text;
}
