/*
 * Exercises atomic writes and the removal of stale temporary files on real files in scratch
 * folders, checking contents together with folder listings, so that a leftover shows up as an
 * extra name. Outcomes that share one sequence run through a parameterised test: prepare sets up
 * the folder, a snapshot is taken, the write runs, and the result is compared with the snapshot.
 * Limits, permissions, owners, links and stale files have tests of their own. Cases that need root
 * or a mount skip themselves where the machine does not allow it.
 */
#include <VoxmereStorage/WriteError.h>
#include <VoxmereStorage/writeFileAtomically.h>
#include <VoxmereTesting/ChildRun.h>
#include <VoxmereTesting/ErrorMessage.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using namespace VoxmereTesting;

// Differs from newScene in text and length, so reading a file back tells which of the two it
// holds, and a partial write matches neither.
const std::string oldScene = "{\"cubes\": [[1,2,3,4,5,6]]}\n";
// Larger than the small file system and the file size limit below.
const std::string newScene = "{\"cubes\": [" + std::string(200000, ' ') + "]}\n";

// One row of the parameterised test. The reason holds the system's error text alone; the test puts
// "Cannot write", the path and a colon before it, because the path is known only after prepare has
// run.
struct WriteCase {
    const char* name;
    // Prepares the folder and says where to write; an empty path skips the case (the reason is in skip).
    std::function<std::filesystem::path(ScratchFolder&)> prepare;
    // Empty when the write succeeds.
    std::string reason;
    const char* skip = "";
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const WriteCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class WriteFileAtomically : public testing::TestWithParam<WriteCase> { };

TEST_P(WriteFileAtomically, LeavesTheOldOrTheNewFileAndNothingElse)
{
    ScratchFolder folder;
    // The FileWithoutFolderPart case moves the process into the scratch folder, so the starting
    // directory is kept and restored at the end, before the scratch folder is removed.
    const auto startFolder = std::filesystem::current_path();
    const auto path = GetParam().prepare(folder);
    if (path.empty()) {
        GTEST_SKIP() << GetParam().skip;
    }
    // A bare name such as "castle" has no parent path, and listing needs a folder it can open, so
    // "." stands in for it.
    const auto parent = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const bool existed = std::filesystem::exists(path);
    const std::string before = std::filesystem::is_regular_file(path) ? readFile(path) : "";
    // Taken after prepare and before the write. Iterating over a folder that is not there throws,
    // so MissingFolder starts from an empty set.
    auto expectedListing = std::filesystem::exists(parent) ? listing(parent) : std::set<std::string>();

    const std::string message = VoxmereTesting::messageOf([&] { VoxmereStorage::writeFileAtomically(path, newScene); });

    if (GetParam().reason.empty()) {
        EXPECT_EQ(message, "no exception");
        EXPECT_EQ(readFile(path), newScene);
        // A set ignores a name it already holds, so this line serves both a new file and a
        // replaced one: for ReplacesAFile the listing stays castle.json and other.json.
        expectedListing.insert(path.filename().string());
    } else {
        EXPECT_EQ(message, "Cannot write " + path.string() + ": " + GetParam().reason);
        EXPECT_EQ(std::filesystem::exists(path), existed);
        // A folder counts as empty text, before and after, so PathIsAFolder would show a
        // difference if the new scene had taken the folder's place.
        EXPECT_EQ(std::filesystem::is_regular_file(path) ? readFile(path) : "", before);
    }
    // MissingFolder gets past this condition only if the write itself created the folder; a file
    // in it would then differ from the empty set.
    if (std::filesystem::exists(parent)) {
        EXPECT_EQ(listing(parent), expectedListing) << "no temporary file may stay behind";
    }
    std::filesystem::current_path(startFolder);
}

// Writes over the limit fail with "File too large" instead of the signal that would end the process.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &original);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = original;
        // Only the soft limit is lowered. A process without privileges may raise that again up to
        // the hard limit, but could not raise a lowered hard limit, and the destructor has to put
        // the old values back.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The reverse of the constructor's order: the signal stays ignored for as long as the low
        // limit holds.
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, previousHandler);
    }
    rlimit original;
    void (*previousHandler)(int);
};

TEST(WriteFileAtomicallyLimits, AWriteCutShortLeavesTheOldFile)
{
    ScratchFolder folder;
    const auto path = folder.path / "castle.json";
    writeFile(path, oldScene);

    std::string message;
    {
        // newScene has 200014 bytes, so the write passes 4096 partway. The limit applies to the
        // whole process, so the block ends before the checks run.
        FileSizeLimit limit(4096);
        message = VoxmereTesting::messageOf([&] { VoxmereStorage::writeFileAtomically(path, newScene); });
    }

    EXPECT_EQ(message, "Cannot write " + path.string() + ": File too large");
    EXPECT_EQ(readFile(path), oldScene);
    EXPECT_EQ(listing(folder.path), std::set<std::string>({ "castle.json" }));
}

TEST(WriteFileAtomicallyPermissions, AReplacedFileKeepsItsPermissions)
{
    ScratchFolder folder;
    const auto path = folder.path / "castle.json";
    writeFile(path, oldScene);
    // Set explicitly because the mode of a newly created file depends on the umask; with the
    // common 022 it would be 0644 and fail the check below.
    chmod(path.c_str(), 0640);

    VoxmereStorage::writeFileAtomically(path, newScene);

    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    // st_mode also carries the file type; the mask removes it, so a regular file's 0100640
    // compares as 0640.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// What a writer killed in the middle of a write leaves, and what only looks like it.
TEST(WriteFileAtomicallyPermissions, AReplacedFileKeepsItsOwnerAndGroup)
{
    ScratchFolder folder;
    const auto path = folder.path / "castle.json";
    writeFile(path, oldScene);
    // One above the process's own ids, so a file that merely belongs to its writer cannot pass.
    // For root in group 0 this gives user 1 and group 1.
    const uid_t otherUser = geteuid() + 1;
    const gid_t otherGroup = getegid() + 1;
    if (chown(path.c_str(), otherUser, otherGroup) != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    // The common umask 022 strips the group's write bit from new files, so 0664 would not come
    // about by default.
    chmod(path.c_str(), 0664);

    VoxmereStorage::writeFileAtomically(path, newScene);

    struct stat status;
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, otherUser);
    EXPECT_EQ(status.st_gid, otherGroup);
    EXPECT_EQ(status.st_mode & 07777, 0664u);
}

TEST(WriteFileAtomicallyErrors, AFailureCarriesItsPathAndErrorCode)
{
    ScratchFolder folder;
    const auto path = folder.path / "missing" / "castle.json";
    try {
        VoxmereStorage::writeFileAtomically(path, newScene);
        // Without this line a write that returned normally would pass over the catch block and the
        // test would succeed.
        ADD_FAILURE() << "no exception";
    } catch (const VoxmereStorage::WriteError& error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_EQ(error.error(), std::errc::no_such_file_or_directory);
        EXPECT_EQ(std::string(error.what()), "Cannot write " + path.string() + ": No such file or directory");
    }
}

TEST(WriteFileAtomicallyLinks, TheLinksTargetIsWrittenInItsFolderAndTheLinkStays)
{
    const struct {
        const char* name;
        // When false the link dangles, and the write has to create the target through it.
        bool targetThere;
        // The link's own target, relative to its folder, through a second link when set.
        bool throughTwoLinks;
    } cases[] = { { "to a file", true, false }, { "dangling", false, false }, { "a chain of two", true, true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        std::filesystem::create_directory(folder.path / "elsewhere");
        const auto target = folder.path / "elsewhere" / "castle.json";
        if (c.targetThere) {
            writeFile(target, oldScene);
        }
        const auto link = folder.path / "link.json";
        if (c.throughTwoLinks) {
            // link.json leads to middle.json by a relative name, and middle.json leads to the
            // target by the path built above, so the chain mixes two ways of naming a target.
            std::filesystem::create_symlink(target, folder.path / "middle.json");
            std::filesystem::create_symlink("middle.json", link);
        } else {
            // A relative target counts from the link's own folder. The test does not change into
            // the scratch folder, so resolving it from the working directory would miss the
            // target.
            std::filesystem::create_symlink("elsewhere/castle.json", link);
        }
        const auto before = listing(folder.path);

        VoxmereStorage::writeFileAtomically(link, newScene);

        // Renaming a file onto link.json itself would replace the link with a regular file;
        // is_symlink looks at the link and not at what it points to, so it would notice.
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(readFile(target), newScene);
        EXPECT_EQ(listing(folder.path), before);
        EXPECT_EQ(listing(folder.path / "elsewhere"), std::set<std::string>({ "castle.json" }));
    }
}

TEST(WriteNewFileAtomically, GivesTheFirstFreeNameAndNeverReplacesAFile)
{
    ScratchFolder folder;
    writeFile(folder.path / "castle-1.png", oldScene);
    std::vector<std::filesystem::path> names = { folder.path / "castle-1.png", folder.path / "castle-2.png" };
    std::size_t asked = 0;
    // Hands out one name per call and nullopt once the list is used up. It holds asked by
    // reference, so setting that to 0 further down starts the list again, this time with both
    // names taken.
    const auto next = [&]() -> std::optional<std::filesystem::path> {
        return asked < names.size() ? std::optional(names[asked++]) : std::nullopt;
    };

    EXPECT_EQ(VoxmereStorage::writeNewFileAtomically(folder.path / "castle.png", newScene, next),
              folder.path / "castle-2.png");
    EXPECT_EQ(readFile(folder.path / "castle-1.png"), oldScene);
    EXPECT_EQ(readFile(folder.path / "castle-2.png"), newScene);

    // Every name taken: nothing is made and nothing is left.
    asked = 0;
    EXPECT_EQ(VoxmereStorage::writeNewFileAtomically(folder.path / "castle.png", newScene, next), std::nullopt);
    // castle.png was passed to both calls and is still not here: the file goes only under a name
    // that next gave.
    EXPECT_EQ(listing(folder.path), std::set<std::string>({ "castle-1.png", "castle-2.png" }));
    EXPECT_EQ(readFile(folder.path / "castle-2.png"), newScene);
}

TEST(RemoveStaleTemporaryFiles, TakesOnlyTheRegularFilesOfEndedWritersOfThatFile)
{
    ScratchFolder folder;
    const auto path = folder.path / "castle.json";
    const std::string ended = std::to_string(VoxmereTesting::endedProcessId());
    const std::string running = std::to_string(getpid());
    // Two numbers, one of them with two digits, so a sweep that stopped after its first match or
    // read a single digit would fail.
    const std::vector<std::string> removed
        = { ".castle.json.tmp-" + ended + "-0", ".castle.json.tmp-" + ended + "-17" };
    // Near misses that must stay: a writer still running (this process, and process 1), another
    // file's name, a missing leading dot, a trailing .bak, a zero or a second dash before the
    // process id, and a last number that is absent, not numeric or, with twenty nines, too large
    // for 64 bits.
    const std::vector<std::string> kept = {
        "castle.json",
        ".castle.json.lock",
        ".castle.json.tmp-" + running + "-3",
        ".castle.json.tmp-1-0",
        ".other.json.tmp-" + ended + "-0",
        ".castle.json.tmp-" + ended + "-0.bak",
        ".castle.json.tmp-0" + ended + "-0",
        ".castle.json.tmp-" + ended,
        ".castle.json.tmp-" + ended + "-",
        ".castle.json.tmp-" + ended + "-x",
        ".castle.json.tmp--" + ended + "-0",
        ".castle.json.tmp-" + ended + "-99999999999999999999",
        "castle.json.tmp-" + ended + "-0",
    };
    for (const auto& name : removed) {
        writeFile(folder.path / name, oldScene);
    }
    for (const auto& name : kept) {
        writeFile(folder.path / name, oldScene);
    }
    // Named as ours, but a link (to a file that must stay), a folder, and a file in a folder below.
    std::filesystem::create_directory(folder.path / "target");
    writeFile(folder.path / "target" / "kept.json", oldScene);
    std::filesystem::create_symlink(folder.path / "target" / "kept.json",
                                    folder.path / (".castle.json.tmp-" + ended + "-1"));
    std::filesystem::create_directory(folder.path / (".castle.json.tmp-" + ended + "-2"));
    writeFile(folder.path / "target" / (".castle.json.tmp-" + ended + "-0"), oldScene);
    // Everything present less the two removable names, so the link and the folder made above are
    // expected to stay.
    auto expected = listing(folder.path);
    for (const auto& name : removed) {
        expected.erase(name);
    }

    VoxmereStorage::removeStaleTemporaryFiles(path);

    EXPECT_EQ(listing(folder.path), expected);
    EXPECT_EQ(listing(folder.path / "target"),
              std::set<std::string>({ "kept.json", ".castle.json.tmp-" + ended + "-0" }));
    EXPECT_EQ(readFile(folder.path / "target" / "kept.json"), oldScene);
}

TEST(RemoveStaleTemporaryFiles, LeavesAnotherUsersFile)
{
    ScratchFolder folder;
    const auto name = ".castle.json.tmp-" + std::to_string(VoxmereTesting::endedProcessId()) + "-0";
    writeFile(folder.path / name, oldScene);
    // Only the owner changes; the name alone would qualify for removal, as in the test above.
    // Getting past this line takes the right to give files away, which root has, and root could
    // also delete the file, so its staying is not owed to a lack of rights.
    if (chown((folder.path / name).c_str(), geteuid() + 1, getegid()) != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }

    VoxmereStorage::removeStaleTemporaryFiles(folder.path / "castle.json");

    EXPECT_EQ(listing(folder.path), std::set<std::string>({ name }));
}

TEST(RemoveStaleTemporaryFiles, AMissingFolderIsNothingToDo)
{
    ScratchFolder folder;
    // std::filesystem::filesystem_error derives from std::runtime_error, so one thrown for the
    // missing folder would come back as its text and fail the comparison.
    EXPECT_EQ(VoxmereTesting::messageOf(
                  [&] { VoxmereStorage::removeStaleTemporaryFiles(folder.path / "missing" / "castle.json"); }),
              "no exception");
}

// The last argument makes each case's name part of the test's name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteFileAtomically,
    testing::Values(WriteCase { "NewFile", [](ScratchFolder& folder) { return folder.path / "castle.json"; }, "" },
                    WriteCase { "ReplacesAFile",
                                [](ScratchFolder& folder) {
                                    writeFile(folder.path / "castle.json", oldScene);
                                    // A neighbour that the write must leave alone; the listing
                                    // check expects to find it still there.
                                    writeFile(folder.path / "other.json", oldScene);
                                    return folder.path / "castle.json";
                                },
                                "" },
                    WriteCase { "FileWithoutFolderPart",
                                [](ScratchFolder& folder) {
                                    std::filesystem::current_path(folder.path);
                                    return std::filesystem::path("castle");
                                },
                                "" },
                    WriteCase { "MissingFolder",
                                [](ScratchFolder& folder) { return folder.path / "missing" / "castle.json"; },
                                "No such file or directory" },
                    WriteCase { "PathIsAFolder",
                                [](ScratchFolder& folder) {
                                    std::filesystem::create_directories(folder.path / "castle.json" / "inside");
                                    return folder.path / "castle.json";
                                },
                                "Is a directory" },
                    WriteCase { "ReadOnlyFolder",
                                [](ScratchFolder& folder) {
                                    // Written while the folder still accepts files. For an
                                    // ordinary user mode 0555 is enough and the write fails with
                                    // "Permission denied"; permission bits do not stop root, so
                                    // makeReadOnly turns to a read-only tmpfs and the expected
                                    // reason changes with it.
                                    writeFile(folder.path / "castle.json", oldScene);
                                    return folder.makeReadOnly() ? folder.path / "castle.json"
                                                                 : std::filesystem::path();
                                },
                                geteuid() == 0 ? "Read-only file system" : "Permission denied",
                                "the folder stays writable for this user and no read-only file system can be mounted" },
                    WriteCase { "FullDisk",
                                [](ScratchFolder& folder) {
                                    // 64 kilobytes hold oldScene but not the 200014 bytes of
                                    // newScene, so the space runs out during the write. Mounting
                                    // comes first because it hides whatever the folder held
                                    // before.
                                    if (!folder.mountSmallFileSystem(64)) {
                                        return std::filesystem::path();
                                    }
                                    writeFile(folder.path / "castle.json", oldScene);
                                    return folder.path / "castle.json";
                                },
                                "No space left on device", "no small file system can be mounted here" }),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

} // namespace
