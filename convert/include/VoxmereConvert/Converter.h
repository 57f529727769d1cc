#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace VoxmereConvert {

// voxmere-convert IN OUT: reads the scene of IN and writes it to OUT, each in the format its extension
// names. OUT is replaced whole or not at all.
class Converter {
public:
    Converter(std::ostream& out, std::ostream& errors);

    // The arguments after the program's name; returns the exit status: 0 when OUT was written, 1 when not.
    int run(const std::vector<std::string>& arguments);

private:
    int convert(const std::string& input, const std::string& output);
    void note(const std::string& file, const std::string& text);

    std::ostream& out;
    std::ostream& errors;
};

} // namespace VoxmereConvert
