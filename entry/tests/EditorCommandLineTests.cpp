/*
 * Tests how the editor's arguments are answered before anything is opened. A small wrapper runs
 * EditorCommandLine::answer on string streams and returns the status with both outputs, so a test
 * can check what was written where as well as the result. The last test covers the separate
 * question of whether an argument names a scene file, which depends on the disk and the working
 * directory.
 */
#include "EditorCommandLine.h"

#include <Voxmere/ControlsHelp.h>

#include <VoxmereTesting/ScratchFolder.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;

// An empty status means the command line asks for no early exit and the editor goes on to start; a
// value is the process's exit status.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string errors;
};

Answer answer(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream errors;
    const auto status = EditorCommandLine::answer(arguments, out, errors);
    return { status, out.str(), errors.str() };
}

TEST(EditorCommandLine, HelpShowsTheUsageAndEveryKey)
{
    for (const char* option : { "--help", "-h" }) {
        const auto help = answer({ option });
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_THAT(help.out, testing::StartsWith("Usage: voxmere-editor [SCENE] [-defaultTestRunner]\n")) << option;
        EXPECT_EQ(help.errors, "") << option;
        std::vector<std::string> lines;
        std::istringstream text(help.out);
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        // Goes through the same table the editor holds its controls in, so a control added there
        // is expected in the help without a change here.
        for (const auto& [keys, action] : Voxmere::ControlsHelp::controls) {
            const auto line = std::find_if(lines.begin(), lines.end(), [&keys = keys](const std::string& line) {
                // The two spaces after the keys keep a short name from matching the line of a
                // longer one that begins with it.
                return line.starts_with("  " + keys + "  ");
            });
            // Has to be an ASSERT, since the next line dereferences the iterator.
            ASSERT_NE(line, lines.end()) << keys;
            // Skips the indent of two and the keys, then the padding: for keys "W" in "  W  Move"
            // the search starts at 3 and finds the action at 5.
            EXPECT_EQ(line->substr(line->find_first_not_of(' ', keys.size() + 2)), action) << keys;
        }
    }
}

TEST(EditorCommandLine, VersionIsTheProjectVersion)
{
    const auto version = answer({ "--version" });
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "voxmere-editor " PROJECT_VERSION "\n");
    EXPECT_EQ(version.errors, "");
}

TEST(EditorCommandLine, ArgumentsAfterTheSceneOtherThanTheSelfCheckAreRefused)
{
    // Refusal is decided by what follows the first argument: an empty status goes with no message,
    // status 1 with one that quotes the first argument that is out of place.
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::optional<int> status;
        const char* reported;
    } cases[] = {
        { "none", {}, std::nullopt, "" },
        { "a scene", { "{}" }, std::nullopt, "" },
        { "the self-check alone", { "-defaultTestRunner" }, std::nullopt, "" },
        { "a scene and the self-check", { "@castle.json", "-defaultTestRunner" }, std::nullopt, "" },
        { "a second scene",
          { "@castle.json", "tower.json" },
          1,
          "voxmere-editor: unexpected argument \"tower.json\": the scene is the first argument, and only the "
          "self-check switch may follow it (see voxmere-editor --help)\n" },
        { "after the self-check",
          { "-", "-defaultTestRunner", "--help" },
          1,
          "voxmere-editor: unexpected argument \"--help\": the scene is the first argument, and only the "
          "self-check switch may follow it (see voxmere-editor --help)\n" },
    };
    for (const auto& given : cases) {
        const auto result = answer(given.arguments);
        EXPECT_EQ(result.status, given.status) << given.name;
        EXPECT_EQ(result.errors, given.reported) << given.name;
        EXPECT_EQ(result.out, "") << given.name;
    }
}

TEST(EditorCommandLine, AnExistingFileIsASceneFileUnlessTheArgumentIsSceneText)
{
    VoxmereTesting::ScratchFolder scratch;
    const auto castle = (scratch.path / "castle.json").string();
    const auto braced = (scratch.path / "{braced}").string();
    VoxmereTesting::writeFile(castle, "{}");
    VoxmereTesting::writeFile(braced, "{}");
    // Exists on disk but starts, after a blank, with a brace; it is looked up by its bare name
    // further down.
    VoxmereTesting::writeFile(scratch.path / " {spaced}", "{}");
    // The scratch folder itself counts as a scene file because it exists. The braced file counts
    // too, since its full path does not begin with the brace.
    const struct {
        std::string argument;
        bool sceneFile;
    } cases[] = {
        { castle, true },
        { scratch.path.string(), true },
        { braced, true },
        { (scratch.path / "tower.json").string(), false },
        { "", false },
        { "{\"cubes\": []}", false },
        { " \n\t{\"cubes\": []}", false },
    };
    for (const auto& given : cases) {
        EXPECT_EQ(EditorCommandLine::namesSceneFile(given.argument), given.sceneFile) << '"' << given.argument << '"';
    }
    // Relative to the working directory, as @PATH is.
    const auto before = std::filesystem::current_path();
    // From here bare names resolve in the scratch folder, so " {spaced}" does name an existing
    // file and can be refused just for looking like scene text.
    std::filesystem::current_path(scratch.path);
    EXPECT_TRUE(EditorCommandLine::namesSceneFile("castle.json"));
    EXPECT_FALSE(EditorCommandLine::namesSceneFile(" {spaced}"));
    // The working directory belongs to the whole process, so later tests need it back. The checks
    // above are EXPECTs, which let a failing run get here.
    std::filesystem::current_path(before);
}

} // namespace
