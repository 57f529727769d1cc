#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What the editor's command line says before anything starts: its help, its version, arguments it does not
// take, and whether the first argument names a scene file without the @ of "@PATH".
class EditorCommandLine {
public:
    static const char* const selfCheckSwitch;

    // The exit status when the arguments (without the program's name) are answered here and the editor does
    // not start: "--help" and "--version" print to out; any argument after the scene other than the self-check
    // switch is reported in one line on errors.
    static std::optional<int> answer(const std::vector<std::string>& arguments, std::ostream& out,
                                     std::ostream& errors);

    // A scene text starts with "{", after any white space; any other argument that names an existing file is
    // opened as "@PATH" is.
    static bool namesSceneFile(const std::string& argument);

    static constexpr int wrongArgumentsStatus = 1;
};
