#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace VoxmereConvert {

// voxmere-convert IN OUT [OPTION]: reads the scene of IN and writes it to OUT, each in the format its extension
// names, OUT's picked among those of its extension by an option (--ascii, --slices), and a picture IN read
// with --depth N as columns N cells deep. OUT is replaced whole or not at all.
class Converter {
public:
    Converter(std::ostream& out, std::ostream& errors);

    // The arguments after the program's name; returns the exit status: 0 when OUT was written, 1 when not.
    int run(const std::vector<std::string>& arguments);

private:
    struct Options {
        std::string_view output;
        std::optional<int> depth;
    };

    int convert(const std::string& input, const std::string& output, const Options& options);
    void note(const std::string& file, const std::string& text);

    std::ostream& out;
    std::ostream& errors;
};

} // namespace VoxmereConvert
