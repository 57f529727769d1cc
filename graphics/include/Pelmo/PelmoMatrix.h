#pragma once

#include <memory>
#include <string>

#include <glm/mat4x4.hpp>

class PelmoMatrix {
public:
    PelmoMatrix() = default;
    virtual ~PelmoMatrix() = default;

    // depth tabs, "Matrix 4 - ", the 16 elements row by row separated by ", ", line feed.
    std::shared_ptr<std::string> serializeIntoString(int depth);
    // Reads the 16 row-major values that follow "Matrix 4 - " into a new matrix, so that
    // a written matrix reads back unchanged; this matrix is not changed.
    std::shared_ptr<PelmoMatrix> deserializeFromString(std::shared_ptr<std::string> text);
    // Prints translation, scale and rotation on standard output.
    void debugPrintout();

    glm::mat4 matrix = glm::mat4(1.0f);
};
