/*
 * Checks where findDataFile looks for a file and in which order, by building small folder trees
 * and calling it from a chosen working directory. A second test checks that runningProgram gives
 * the absolute path of the test executable.
 */
#include "findDataFile.h"

#include <VoxmereTesting/ScratchFolder.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Each case lays out a tree in a scratch folder: the program at "tree/bin/program" (or "tree/program"), the
// working directory "work", and the data files named; the answer is relative to the scratch folder.
TEST(findDataFile, TheWorkingDirectoryFirstThenTheSharedFolderThenBesideTheProgram)
{
    // Each case lists files at lower-priority places too, so the order is tested and not just the
    // lookup. The last one has only near misses, such as a share folder without voxmere in it.
    const struct {
        const char* name;
        const char* program;
        std::vector<std::string> files;
        std::string found;
    } cases[] = {
        { "working directory over all",
          "tree/bin/program",
          { "work/data", "tree/share/voxmere/data", "tree/bin/data" },
          "data" },
        { "installed", "tree/bin/program", { "tree/share/voxmere/data", "tree/bin/data" }, "tree/share/voxmere/data" },
        { "build tree", "tree/program", { "tree/data" }, "tree/data" },
        { "nowhere", "tree/bin/program", { "tree/share/data", "other/data" }, "data" },
    };
    for (const auto& given : cases) {
        VoxmereTesting::ScratchFolder scratch;
        std::filesystem::create_directories(scratch.path / "work");
        for (const auto& file : given.files) {
            std::filesystem::create_directories((scratch.path / file).parent_path());
            VoxmereTesting::writeFile(scratch.path / file, "data");
        }
        // The working directory belongs to the whole process, so it is put back before the next
        // case changes it again.
        const auto before = std::filesystem::current_path();
        std::filesystem::current_path(scratch.path / "work");
        const auto found = findDataFile("data", scratch.path / given.program);
        std::filesystem::current_path(before);
        // A bare "data" is expected both when the working directory has the file and when no place
        // has it; other answers carry the scratch folder's path.
        const auto expected = given.found == "data" ? given.found : (scratch.path / given.found).string();
        EXPECT_EQ(found, expected) << given.name;
    }
}

TEST(findDataFile, TheRunningProgramIsThisTest)
{
    EXPECT_EQ(runningProgram().filename(), "VoxmereEntryTests");
    EXPECT_TRUE(runningProgram().is_absolute());
}

} // namespace
