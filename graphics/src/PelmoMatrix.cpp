/*
 * Converts a 4x4 matrix to and from one line of text and prints its decomposed parts. Writing and
 * reading share the keyword and the row-by-row order, so a change to one side needs the same
 * change on the other. Reading returns a new matrix and does not touch the one it is called on.
 */
#include <Pelmo/PelmoMatrix.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <iostream>
#include <sstream>
#include <vector>

namespace {

const std::string matrixKeyword = "Matrix 4 - ";

}

std::shared_ptr<std::string> PelmoMatrix::serializeIntoString(int depth)
{
    std::ostringstream stream;
    stream << std::string(depth, '\t') << matrixKeyword;
    for (int row = 0; row < 4; row++) {
        for (int column = 0; column < 4; column++) {
            // The stream's default precision keeps six significant digits, so 0.12345678 is
            // written as 0.123457.
            stream << (row + column > 0 ? ", " : "") << double(matrix[column][row]);
        }
    }
    stream << "\n";
    return std::make_shared<std::string>(stream.str());
}

std::shared_ptr<PelmoMatrix> PelmoMatrix::deserializeFromString(std::shared_ptr<std::string> text)
{
    // The keyword may stand anywhere in the text, so the tabs of an indented line do no harm.
    auto keyword = text->find(matrixKeyword);
    if (keyword == std::string::npos) {
        VostrelCore::Utils::throwRuntimeException("Matrix line without \"" + matrixKeyword + "\": " + *text);
    }
    std::istringstream stream(text->substr(keyword + matrixKeyword.size()));
    std::vector<std::string> fields;
    // Each field after the first keeps the space that follows its comma; std::stof skips it.
    for (std::string field; std::getline(stream, field, ',');) {
        fields.push_back(field);
    }
    if (fields.size() != 16) {
        VostrelCore::Utils::throwRuntimeException("Matrix line needs 16 values: " + *text);
    }
    auto result = std::make_shared<PelmoMatrix>();
    // Row-major in the text, column-major in GLM.
    for (int i = 0; i < 16; i++) {
        // Value 7 goes to matrix[3][1], which is column 3, row 1: the y translation.
        result->matrix[i % 4][i / 4] = std::stof(fields[i]);
    }
    return result;
}

void PelmoMatrix::debugPrintout()
{
    // Left as they are when the matrix cannot be decomposed.
    glm::vec3 scale(1.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 translation(0.0f);
    // Skew and perspective are outputs that glm::decompose demands; they are not printed.
    glm::vec3 skew(0.0f);
    glm::vec4 perspective(0.0f, 0.0f, 0.0f, 1.0f);
    glm::decompose(matrix, scale, rotation, translation, skew, perspective);
    // Negates x, y and z and keeps w, which for a unit quaternion is the opposite rotation.
    rotation = glm::conjugate(rotation);

    std::cout << "PelmoMatrix debugPrintout" << std::endl;
    const std::pair<const char*, float> lines[] = {
        { "Translation x: ", translation.x },
        { "Translation y: ", translation.y },
        { "Translation z: ", translation.z },
        { "Scale x: ", scale.x },
        { "Scale y: ", scale.y },
        { "Scale z: ", scale.z },
        { "Rotation w: ", rotation.w },
        { "Rotation x: ", rotation.x },
        { "Rotation y: ", rotation.y },
        { "Rotation z: ", rotation.z },
    };
    for (const auto& [label, value] : lines) {
        std::cout << label << double(value) << "  " << std::endl;
    }
}
