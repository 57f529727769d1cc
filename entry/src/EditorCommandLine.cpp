/*
 * Settles what the command line asks before the editor starts. The answer is an exit status, or
 * nothing when the start may go on. Help and version count only as the first argument; whatever
 * else stands there passes unchecked, and namesSceneFile separately tells a file's name from scene
 * text.
 */
#include "EditorCommandLine.h"

#include <Voxmere/ControlsHelp.h>

#include <VoxmereVersion.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iomanip>
#include <system_error>

const char* const EditorCommandLine::selfCheckSwitch = "-defaultTestRunner";

namespace {

const char* const usage
    = "Usage: voxmere-editor [SCENE] [-defaultTestRunner]\n"
      "Edits a scene of coloured cubes in a window. SCENE is one of:\n"
      "  @PATH   the scene file PATH (.json or .vox); every change is saved to it\n"
      "  PATH    the same, when PATH names a file that exists\n"
      "  -       the scene text from standard input, to its end; nothing is saved\n"
      "  TEXT    the scene text itself, {\"cubes\": [[x,y,z,r,g,b], ...]}; nothing is saved\n"
      "Without SCENE the scene starts empty and is saved nowhere.\n"
      "  -defaultTestRunner  the self-check: two frames, the first compared with the reference image\n"
      "  --help              this help\n"
      "  --version           the version\n"
      "After every change the scene is written to standard output.\n"
      "Keys:\n";

const char* const exitStatus
    = "Exit status: 10 after Escape or closing the window; 1 for arguments it does not take or an error;\n"
      "the self-check ends with 0 when the frame matches the reference image and 1 when not.\n";

void printHelp(std::ostream& out)
{
    out << usage;
    // An empty list would give the end iterator here; it is dereferenced only inside the loop,
    // which then never runs.
    const auto widest
        = std::max_element(Voxmere::ControlsHelp::controls.begin(), Voxmere::ControlsHelp::controls.end(),
                           [](const auto& left, const auto& right) { return left.first.size() < right.first.size(); });
    for (const auto& [keys, action] : Voxmere::ControlsHelp::controls) {
        // The width holds for one output only, so it is set again for each row. With a longest key
        // text of 10 bytes the column is 12 wide, which leaves two spaces before its action.
        out << "  " << std::left << std::setw(static_cast<int>(widest->first.size()) + 2) << keys << action << "\n";
    }
    out << exitStatus;
}

} // namespace

std::optional<int> EditorCommandLine::answer(const std::vector<std::string>& arguments, std::ostream& out,
                                             std::ostream& errors)
{
    if (arguments.empty()) {
        return std::nullopt;
    }
    if (arguments[0] == "--help" || arguments[0] == "-h") {
        printHelp(out);
        return 0;
    }
    if (arguments[0] == "--version") {
        out << "voxmere-editor " << Voxmere::version << "\n";
        return 0;
    }
    // Starting at the second argument is valid because the empty list has returned above. The
    // switch may be repeated.
    for (auto argument = arguments.begin() + 1; argument != arguments.end(); argument++) {
        if (*argument != selfCheckSwitch) {
            errors << "voxmere-editor: unexpected argument " << std::quoted(*argument)
                   << ": the scene is the first argument, and only the self-check switch may follow it (see "
                      "voxmere-editor --help)\n";
            return wrongArgumentsStatus;
        }
    }
    return std::nullopt;
}

bool EditorCommandLine::namesSceneFile(const std::string& argument)
{
    // Taking the character as unsigned keeps isspace defined for bytes above 127, as in UTF-8
    // names.
    const auto text = std::find_if_not(argument.begin(), argument.end(),
                                       [](unsigned char character) { return std::isspace(character); });
    if (argument.empty() || (text != argument.end() && *text == '{')) {
        return false;
    }
    // With an error code the lookup does not throw: a failed one, say for scene text too long to
    // be a path, counts as no file.
    std::error_code error;
    return std::filesystem::exists(argument, error);
}
