#pragma once

#include <VoxmereConvert/ScenePicture.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace VoxmereConvert {

// voxmere-convert IN OUT: reads the scene of IN and writes it to OUT, each in the format its extension
// names, a picture as --view and --size say. OUT is replaced whole or not at all.
class Converter {
public:
    Converter(std::ostream& out, std::ostream& errors);

    // The arguments after the program's name; returns the exit status: 0 when OUT was written, 1 when not.
    int run(const std::vector<std::string>& arguments);

private:
    // A picture's options, when any was given.
    int convert(const std::string& input, const std::string& output,
                const std::optional<ScenePicture::Options>& picture);
    void note(const std::string& file, const std::string& text);

    std::ostream& out;
    std::ostream& errors;
};

} // namespace VoxmereConvert
