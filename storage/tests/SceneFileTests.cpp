#include <VoxmereStorage/FileLock.h>
#include <VoxmereStorage/SceneFile.h>
#include <VoxmereStorage/WriteError.h>
#include <VoxmereTesting/ChildRun.h>
#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace VoxmereTesting;

const std::string scene = "{\"cubes\": [[1,2,3,4,5,6]]}";
const std::string changed = "{\"cubes\": [[1,2,3,4,5,6],[0,0,0,9,9,9]]}";

// Builds the state expected after a failed save: the bare reason, such as "No such file or
// directory", without the path that the printed line carries for a write error.
VoxmereStorage::SceneFile::SaveState failed(const std::string& reason)
{
    return { VoxmereStorage::SceneFile::SaveState::Stage::failed, reason };
}

class SceneFileTest : public testing::Test {
protected:
    std::filesystem::path castle() const { return folder.path / "castle.json"; }
    std::filesystem::path recovered() const { return folder.path / "castle.recovered.json"; }
    std::string p(const std::filesystem::path& path) const { return path.string(); }

    ScratchFolder folder;
    // A SceneFile given no streams of its own says what it finds on opening on standard output and
    // what goes wrong in a save on standard error, so the two are captured apart.
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::CoutCapture errors { std::cerr };
};

TEST_F(SceneFileTest, ANewFileIsAnnouncedAndCreatedAtTheFirstSave)
{
    VoxmereStorage::SceneFile file(castle());
    EXPECT_EQ(output.take(), "Scene file " + p(castle()) + " does not exist yet: it is created at the first change\n");
    // A null text means there was nothing to read, while an empty one, as the device gives further
    // down, is a real result.
    EXPECT_EQ(file.text(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(castle()));

    file.save(scene);
    file.finish();

    // save() ends the bytes with a newline, while saveMadeBy() writes what its maker returns
    // unchanged, as a later test shows.
    EXPECT_EQ(readFile(castle()), scene + "\n");
    // finish() has already removed the lock file here, though the object still lives.
    EXPECT_EQ(listing(folder.path), std::set<std::string>({ "castle.json" })) << "the lock file goes with the editor";
    EXPECT_EQ(errors.take(), "");
}

TEST_F(SceneFileTest, AnExistingFileIsReadAndReplacedByTheSaves)
{
    writeFile(castle(), scene);
    VoxmereStorage::SceneFile file(castle());
    ASSERT_NE(file.text(), nullptr);
    EXPECT_EQ(*file.text(), scene);
    // The caller reports whether it understood the whole text: after true the saves may go over
    // the file, after false they go to a sibling.
    file.textLoaded(true);

    // This first scene may be written or skipped, depending on when the saving thread picks it up;
    // only the final content is certain, so that is what is checked.
    file.save(scene);
    file.save(changed);
    file.finish();

    EXPECT_EQ(output.take(), "");
    EXPECT_EQ(file.savePath(), castle());
    EXPECT_EQ(readFile(castle()), changed + "\n");
}

TEST_F(SceneFileTest, BytesMadeOnTheSavingThreadAreWrittenAndAFailureToMakeThemIsAFailedSave)
{
    // Stays empty if the maker never runs, which a plain id could not tell from an id that names
    // no thread.
    std::optional<std::thread::id> maker;
    {
        VoxmereStorage::SceneFile file(castle());
        file.saveMadeBy([&] {
            maker = std::this_thread::get_id();
            return scene;
        });
        file.finish();
        EXPECT_EQ(file.saveState().stage, VoxmereStorage::SceneFile::SaveState::Stage::saved);
    }
    ASSERT_TRUE(maker.has_value());
    EXPECT_NE(*maker, std::this_thread::get_id());
    EXPECT_EQ(readFile(castle()), scene);

    VoxmereStorage::SceneFile file(castle());
    file.textLoaded(true);
    // The exception is thrown on the saving thread and has to be turned into a state there: one
    // that left the thread's function would end the program.
    file.saveMadeBy([]() -> std::string { throw std::runtime_error("no room for the colours"); });
    file.finish();
    EXPECT_EQ(file.saveState(), failed("no room for the colours"));
    EXPECT_EQ(errors.take(), "Scene not saved: no room for the colours\n");
    EXPECT_EQ(readFile(castle()), scene) << "a failed save leaves the file as it was";
}

TEST_F(SceneFileTest, RelativePathsAreResolvedAgainstTheWorkingFolder)
{
    const auto startFolder = std::filesystem::current_path();
    // The working folder is changed only while the object is made, so the result proves that the
    // path is fixed at construction. The part "sub/.." drops out though there is no folder sub,
    // and canonical() is there because the scratch folder may itself lie behind a link.
    std::filesystem::current_path(folder.path);
    VoxmereStorage::SceneFile file("sub/../castle.json");
    std::filesystem::current_path(startFolder);

    EXPECT_EQ(file.path(), std::filesystem::canonical(folder.path) / "castle.json");
}

struct KeptCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Makes what is at the path; the rest of the folder starts empty.
    std::function<void(const std::filesystem::path& castle)> prepare;
    bool loadedWhole;
    // What is said, with PATH and RECOVERED for the two paths.
    std::string said;
};

// GoogleTest finds this by the type of the parameter and would otherwise print the raw bytes of
// the struct.
void PrintTo(const KeptCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class KeptFile : public SceneFileTest, public testing::WithParamInterface<KeptCase> { };

std::string withPaths(std::string text, const std::string& path, const std::string& recovered)
{
    for (auto [name, value] : { std::pair { std::string("RECOVERED"), recovered }, { std::string("PATH"), path } }) {
        // The search goes on behind the inserted value, not at its start, so a path that happens
        // to contain the searched word cannot keep the loop going for ever.
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
            text.replace(at, name.size(), value);
        }
    }
    return text;
}

TEST_P(KeptFile, StaysAsItWasAndTheSavesGoToARecoveredSibling)
{
    GetParam().prepare(castle());
    // A folder has no content to compare, so in that case the check is that there is still no
    // regular file at the path.
    const bool wasFile = std::filesystem::is_regular_file(castle());
    const std::string before = wasFile ? readFile(castle()) : "";
    {
        VoxmereStorage::SceneFile file(castle());
        file.textLoaded(GetParam().loadedWhole);
        EXPECT_EQ(file.savePath(), recovered());

        // There is no finish() here: the end of the block has to bring the last scene to disk. Two
        // saves must still give the message about the sibling only once.
        file.save(changed);
        file.save(changed);
    }

    EXPECT_EQ(output.take(), withPaths(GetParam().said, p(castle()), p(recovered())));
    EXPECT_EQ(readFile(recovered()), changed + "\n");
    EXPECT_EQ(std::filesystem::is_regular_file(castle()), wasFile);
    EXPECT_EQ(wasFile ? readFile(castle()) : "", before);
}

// Each case is a reason to leave the file alone. The first two are read but not understood, so
// they pass false; the others are kept whatever the reader reports, so they pass true.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeptFile,
    testing::Values(
        KeptCase { "NotReadWhole", [](const std::filesystem::path& castle) { writeFile(castle, "{\"cubes\": [[1]]}"); },
                   false, "Scene file PATH was not read whole and is kept as it is; changes are saved to RECOVERED\n" },
        KeptCase { "NotJsonAtAll", [](const std::filesystem::path& castle) { writeFile(castle, ""); }, false,
                   "Scene file PATH was not read whole and is kept as it is; changes are saved to RECOVERED\n" },
        KeptCase { "AFolder", [](const std::filesystem::path& castle) { std::filesystem::create_directory(castle); },
                   true,
                   "Scene file PATH cannot be read: Is a directory\n"
                   "Scene file PATH is kept as it is; changes are saved to RECOVERED\n" },
        // Root too: the mode is what counts, not whether the writer could.
        KeptCase { "NoWritePermission",
                   [](const std::filesystem::path& castle) {
                       // The writing comes before the chmod, since mode 0444 would keep a user
                       // other than root from filling the file.
                       writeFile(castle, scene);
                       chmod(castle.c_str(), 0444);
                   },
                   true,
                   "Scene file PATH has no write permission and is kept as it is; changes are saved to RECOVERED\n" },
        // Replacing one name would part it from the other, which would keep the old scene.
        KeptCase {
            "MoreThanOneHardLink",
            [](const std::filesystem::path& castle) {
                writeFile(castle, scene);
                std::filesystem::create_hard_link(castle, castle.parent_path() / "other-name.json");
            },
            true,
            "Scene file PATH has more than one hard link and is kept as it is; changes are saved to RECOVERED\n" }),
    [](const testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST_F(SceneFileTest, AFileThatCannotBeReadIsReportedWithTheReason)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    writeFile(castle(), scene);
    chmod(castle().c_str(), 0);

    VoxmereStorage::SceneFile file(castle());

    // Both lines are said on opening, without a call of textLoaded(), as there is no text about
    // which the caller could report.
    EXPECT_EQ(file.text(), nullptr);
    EXPECT_EQ(output.take(), "Scene file " + p(castle()) + " cannot be read: Permission denied\nScene file "
                                 + p(castle()) + " is kept as it is; changes are saved to " + p(recovered()) + "\n");
}

TEST_F(SceneFileTest, AFileTheScreenRefusesIsNotReadAndKept)
{
    // Larger than a screen's look, so that only its start is seen.
    const std::string text = "not a scene " + std::string(VoxmereStorage::SceneFile::screenedLength * 3, 'x');
    writeFile(castle(), text);
    std::vector<std::pair<std::uintmax_t, std::string>> looks;
    {
        VoxmereStorage::SceneFile file(castle(), VoxmereStorage::writeFileAtomically, std::cout, std::cerr,
                                       [&](std::uintmax_t size, std::string_view start) {
                                           looks.emplace_back(size, start);
                                           return start.starts_with("not") ? "it does not start with {" : "";
                                       });
        EXPECT_EQ(file.text(), nullptr);
        EXPECT_EQ(file.savePath(), recovered());
        file.textLoaded(false);
        file.save(scene);
    }

    EXPECT_EQ(looks, (std::vector<std::pair<std::uintmax_t, std::string>> {
                         { text.size(), text.substr(0, VoxmereStorage::SceneFile::screenedLength) } }));
    EXPECT_EQ(output.take(), "Scene file " + p(castle())
                                 + " is kept as it is: it cannot be a scene (it does not start with {); changes are "
                                   "saved to "
                                 + p(recovered()) + "\n");
    EXPECT_EQ(readFile(castle()), text);
    EXPECT_EQ(readFile(recovered()), scene + "\n");
}

TEST_F(SceneFileTest, TheScreenLooksOnlyAtRegularFilesThatAreThere)
{
    int looks = 0;
    const auto screen = [&](std::uintmax_t, std::string_view) {
        looks++;
        return std::string();
    };
    {
        VoxmereStorage::SceneFile missing(castle(), VoxmereStorage::writeFileAtomically, std::cout, std::cerr, screen);
        EXPECT_TRUE(missing.isNew());
    }
    writeFile(castle(), scene);
    VoxmereStorage::SceneFile file(castle(), VoxmereStorage::writeFileAtomically, std::cout, std::cerr, screen);
    ASSERT_NE(file.text(), nullptr);
    EXPECT_EQ(*file.text(), scene);
    EXPECT_EQ(file.savePath(), castle());
    EXPECT_EQ(looks, 1);
}

TEST_F(SceneFileTest, AFileInUseByAnotherEditorIsReadButNotWritten)
{
    writeFile(castle(), scene);
    // A lock held in this same process works as another editor, since a second FileLock on a path
    // sees the first one as in use.
    VoxmereStorage::FileLock otherEditor(castle());
    {
        VoxmereStorage::SceneFile file(castle());
        ASSERT_NE(file.text(), nullptr);
        EXPECT_EQ(*file.text(), scene);
        file.textLoaded(true);
        file.save(changed);
    }

    EXPECT_EQ(output.take(), "Scene file " + p(castle()) + " is in use by another editor; changes are saved to "
                                 + p(recovered()) + "\n");
    EXPECT_EQ(readFile(castle()), scene);
    EXPECT_EQ(readFile(recovered()), changed + "\n");
}

TEST_F(SceneFileTest, RecoveredNamesThatAreTakenOrInUseAreSkipped)
{
    writeFile(castle(), "not a scene");
    writeFile(recovered(), scene);
    // Only the lock is taken and no file of that name is made. So castle.recovered.json is skipped
    // because it exists, number 2 because it is in use, and number 3 is the first one free.
    VoxmereStorage::FileLock otherEditor(folder.path / "castle.recovered-2.json");

    VoxmereStorage::SceneFile file(castle());
    file.textLoaded(false);

    EXPECT_EQ(file.savePath(), folder.path / "castle.recovered-3.json");
}

// Files that writers killed in the middle of a save left go when the editor takes the lock of the file it
// saves to; beside a file in use by another editor they stay, though the writer is gone.
class LeftOverFiles : public SceneFileTest, public testing::WithParamInterface<bool> { };

TEST_P(LeftOverFiles, GoWhenTheFileTheSavesGoToIsOpened)
{
    const bool inUse = GetParam();
    // The first number in a temporary name is the process id of its writer. One id here belongs to
    // a process that has ended and one to this test, which still runs, so a file with the latter
    // must not be taken for a leftover.
    const std::string ended = std::to_string(VoxmereTesting::endedProcessId());
    const std::string ofCastle = ".castle.json.tmp-" + ended + "-0";
    const std::string ofLiveWriter = ".castle.json.tmp-" + std::to_string(getpid()) + "-0";
    const std::string ofRecovered = ".castle.recovered.json.tmp-" + ended + "-4";
    writeFile(castle(), scene);
    for (const auto& name : { ofCastle, ofLiveWriter, ofRecovered }) {
        writeFile(folder.path / name, scene);
    }
    std::optional<VoxmereStorage::FileLock> otherEditor;
    if (inUse) {
        otherEditor.emplace(castle());
    }

    VoxmereStorage::SceneFile file(castle());
    file.finish();
    // The other lock has to go before the folder is listed, or its hidden file would be in the
    // listing.
    otherEditor.reset();

    // With the file in use the saves go to castle.recovered.json, so the leftover of that name
    // goes and both of castle.json stay. With the file free, only the ended writer's leftover of
    // castle.json goes.
    const auto expected = inUse ? std::set<std::string>({ "castle.json", ofCastle, ofLiveWriter })
                                : std::set<std::string>({ "castle.json", ofLiveWriter, ofRecovered });
    EXPECT_EQ(listing(folder.path), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeftOverFiles, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "InUse" : "Free"; });

TEST_F(SceneFileTest, AFolderThatCannotBeWrittenIsReportedAtOnceAndTheSaveFailsWithTheReason)
{
    const auto path = folder.path / "missing" / "castle.json";
    {
        VoxmereStorage::SceneFile file(path);
        EXPECT_EQ(output.take(), "Scene file " + p(path)
                                     + " cannot be written: No such file or directory; the scene "
                                       "stays in memory and on standard output, and each change tries again\n");
        file.save(scene);
        file.finish();
        EXPECT_EQ(file.saveState(), failed("No such file or directory"));
    }

    EXPECT_EQ(errors.take(), "Scene not saved: Cannot write " + p(path) + ": No such file or directory\n");
}

// Writes when the test lets it, one write per release, or fails with the reason set.
class HeldWriter {
public:
    // The returned function runs on the saving thread. It counts itself as started, wakes
    // waitUntilStarted() and sleeps until as many releases have been given: the second write, with
    // started at 2, goes on once released is 2. Since both are counts, a release given before the
    // write begins is not lost.
    VoxmereStorage::SceneFile::Writer writer()
    {
        return [this](const std::filesystem::path& path, std::string_view bytes) {
            std::unique_lock lock(mutex);
            started++;
            changed.notify_all();
            changed.wait(lock, [this] { return released >= started; });
            // The throw comes before the bytes are noted, so writes() lists only the writes that
            // succeeded.
            if (failure) {
                throw VoxmereStorage::WriteError(path, std::error_code(failure, std::generic_category()));
            }
            written.emplace_back(bytes);
        };
    }
    void waitUntilStarted(int count)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this, count] { return started >= count; });
    }
    // An errno to fail with, or none.
    void release(int failWith = 0)
    {
        std::lock_guard lock(mutex);
        // One value shared by all writes: each release replaces it, and a write reads the one in
        // place when it wakes.
        failure = failWith;
        released++;
        changed.notify_all();
    }
    std::vector<std::string> writes()
    {
        std::lock_guard lock(mutex);
        return written;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int released = 0;
    int failure = 0;
    std::vector<std::string> written;
};

using Stage = VoxmereStorage::SceneFile::SaveState::Stage;
const VoxmereStorage::SceneFile::SaveState saving { Stage::saving, "" };
const VoxmereStorage::SceneFile::SaveState saved { Stage::saved, "" };

TEST_F(SceneFileTest, TheSaveStateBeforeAnyChangeSaysWhetherTheSavePathHoldsTheScene)
{
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& castle)> prepare;
        bool loadedWhole;
        VoxmereStorage::SceneFile::SaveState state;
        // Speaks of the opened path, while the state speaks of the path the saves go to: a kept
        // file is not new, yet its sibling is still to be made, so the stage is fresh.
        bool isNew;
    } cases[] = {
        { "no file yet", [](const std::filesystem::path&) {}, true, { Stage::fresh, "" }, true },
        { "a file read whole", [](const std::filesystem::path& castle) { writeFile(castle, scene); }, true, saved,
          false },
        { "a file kept, saves going to a sibling not yet made",
          [](const std::filesystem::path& castle) { writeFile(castle, "{\"cubes\": [[1]]}"); },
          false,
          { Stage::fresh, "" },
          false },
        { "a folder that is missing",
          [](const std::filesystem::path& castle) { std::filesystem::remove_all(castle.parent_path()); }, true,
          failed("No such file or directory"), true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder.path / "sub" / "castle.json";
        // Made again in each round because the rounds remove it. The last case removes it before
        // the object is made, and so gets a failed state before any save.
        std::filesystem::create_directories(path.parent_path());
        c.prepare(path);
        VoxmereStorage::SceneFile file(path);
        file.textLoaded(c.loadedWhole);
        EXPECT_EQ(file.saveState(), c.state);
        EXPECT_EQ(file.isNew(), c.isNew);
        file.finish();
        std::filesystem::remove_all(folder.path / "sub");
    }
    output.take();
}

TEST_F(SceneFileTest, ASaveIsSavingUntilTheNewestSceneHandedOverIsWritten)
{
    // Made before the SceneFile and so destroyed after it, as the saving thread may use the writer
    // until the SceneFile ends.
    HeldWriter held;
    VoxmereStorage::SceneFile file(castle(), held.writer());
    file.save(scene);
    // Holds as soon as save() returns, whether or not the saving thread has begun.
    EXPECT_EQ(file.saveState(), saving);
    // The first write must be under way before the second save, or the newer scene could replace
    // the older one while it waits. Then only one write would start, and waiting for the second
    // would never end.
    held.waitUntilStarted(1);
    file.save(changed);
    held.release();
    // The first is written, but the newer one waits behind it.
    held.waitUntilStarted(2);
    EXPECT_EQ(file.saveState(), saving);
    held.release();
    file.finish();

    EXPECT_EQ(file.saveState(), saved);
    EXPECT_EQ(held.writes(), std::vector<std::string>({ scene + "\n", changed + "\n" }));
    output.take();
}

TEST_F(SceneFileTest, AFailedSaveGivesItsReasonUntilALaterSaveIsWritten)
{
    HeldWriter held;
    VoxmereStorage::SceneFile file(castle(), held.writer());
    file.save(scene);
    // This may come before the write begins; released is then 1 already, and the write fails
    // without sleeping.
    held.release(ENOSPC);
    held.waitUntilStarted(1);
    file.save(changed);
    held.waitUntilStarted(2);
    EXPECT_EQ(file.saveState(), saving) << "a newer save is being written";
    held.release(EROFS);
    // The saving thread ends the write before it looks for the next job; finish() waits for both.
    file.finish();
    // Of the two failures the state keeps the newest, while standard error gets a line for each.
    EXPECT_EQ(file.saveState(), failed("Read-only file system"));
    EXPECT_EQ(errors.take(), "Scene not saved: Cannot write " + p(castle())
                                 + ": No space left on device\n"
                                   "Scene not saved: Cannot write "
                                 + p(castle()) + ": Read-only file system\n");

    HeldWriter healed;
    VoxmereStorage::SceneFile again(folder.path / "other.json", healed.writer());
    again.save(scene);
    healed.release(EACCES);
    healed.waitUntilStarted(1);
    again.save(changed);
    healed.release();
    again.finish();
    EXPECT_EQ(again.saveState(), saved);
    EXPECT_EQ(healed.writes(), std::vector<std::string>({ changed + "\n" }));
    output.take();
    errors.take();
}

// Lets the test go on once each save is on the disk.
class SignallingWriter {
public:
    VoxmereStorage::SceneFile::Writer writer()
    {
        // The signal follows the return of writeFileAtomically(), so a woken test finds the bytes
        // under the final name. If that call throws, no signal is given and waitForWrite() goes on
        // waiting.
        return [this](const std::filesystem::path& path, std::string_view bytes) {
            VoxmereStorage::writeFileAtomically(path, bytes);
            written.release();
        };
    }
    void waitForWrite() { written.acquire(); }

private:
    // Starts at 0 and counts, so a write that ends before the test begins to wait is not missed.
    std::counting_semaphore<> written { 0 };
};

void setModified(const std::filesystem::path& path, time_t seconds)
{
    // The first entry is the access time and the second the modification time, both in whole
    // seconds. The last argument of 0 in the call below makes it follow links.
    const timespec times[2] = { { seconds, 0 }, { seconds, 0 } };
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

struct OutsideChange {
    const char* name;
    // The file before the editor opens it: none when empty.
    std::string before;
    // The editor saves once before the change.
    bool afterASave;
    // Plays the other program: it runs on the test's thread, before the editor's next save.
    std::function<void(const std::filesystem::path& castle)> change;
    // Written over all the same: nothing of the other program's would be lost.
    bool writtenOver;
};

class AFileChangedOutside : public SceneFileTest, public testing::WithParamInterface<OutsideChange> { };

TEST_P(AFileChangedOutside, IsNotWrittenOverAndTheSavesGoBesideIt)
{
    const auto& c = GetParam();
    if (!c.before.empty()) {
        writeFile(castle(), c.before);
    }
    std::ostringstream said;
    std::ostringstream complained;
    SignallingWriter signalling;
    VoxmereStorage::SceneFile file(castle(), signalling.writer(), said, complained);
    file.textLoaded(true);
    if (c.afterASave) {
        file.save(scene);
        // The save runs on another thread, so without this wait the change could come first and be
        // written over by the very save it is meant to follow.
        signalling.waitForWrite();
    }
    c.change(castle());
    const std::string theirs = readFile(castle());
    file.save(changed);
    file.finish();

    if (c.writtenOver) {
        EXPECT_EQ(readFile(castle()), changed + "\n");
        EXPECT_EQ(file.savePath(), castle());
        EXPECT_EQ(complained.str(), "");
        EXPECT_EQ(file.saveState(), saved);
        return;
    }
    EXPECT_EQ(readFile(castle()), theirs);
    EXPECT_EQ(readFile(recovered()), changed + "\n");
    EXPECT_EQ(file.savePath(), recovered());
    EXPECT_EQ(complained.str(), "Scene file " + p(castle())
                                    + " was changed by another program since it was last read or written; changes "
                                      "are saved to "
                                    + p(recovered()) + "\n");
    // The scene counts as saved, since it is on disk in the sibling; the third member carries the
    // reason why it is not under the opened name.
    EXPECT_EQ(file.saveState(),
              (VoxmereStorage::SceneFile::SaveState { VoxmereStorage::SceneFile::SaveState::Stage::saved, "",
                                                      "castle.json: changed by another program" }));
    output.take();
}

// Between them the cases alter the size, the content, the file behind the name, or nothing but the
// time. A later time alone does not send the saves elsewhere; the content has to differ too, as
// OnlyTouched shows beside SameSizeAtALaterTime.
INSTANTIATE_TEST_SUITE_P(
    Cases, AFileChangedOutside,
    testing::Values(
        OutsideChange { "WrittenInPlace", scene, false,
                        [](const std::filesystem::path& castle) { std::ofstream(castle, std::ios::app) << "\n"; },
                        false },
        OutsideChange { "SameSizeAtALaterTime", scene, true,
                        [](const std::filesystem::path& castle) {
                            std::string other = scene + "\n";
                            // Index 14 is the second number of the list, so [1,2,3,4,5,6] becomes
                            // [1,7,3,4,5,6] and the length stays that of the editor's own save,
                            // newline included.
                            other[14] = '7';
                            // Opening for both reading and writing does not cut the file to
                            // nothing, so it stays the same file at the same size.
                            std::ofstream(castle, std::ios::in | std::ios::out) << other;
                            // Five seconds ahead, so that the time differs even where the file
                            // system keeps it coarsely. Size and file being equal, only time and
                            // content are left to tell the change.
                            setModified(castle, time(nullptr) + 5);
                        },
                        false },
        OutsideChange { "ReplacedByRename", scene, true,
                        [](const std::filesystem::path& castle) {
                            // Written under another name and then renamed, so the path now leads
                            // to a different file, as it does after programs that save by
                            // replacing.
                            writeFile(castle.parent_path() / "theirs", changed);
                            std::filesystem::rename(castle.parent_path() / "theirs", castle);
                        },
                        false },
        OutsideChange { "MadeWhereThereWasNone", "", false,
                        [](const std::filesystem::path& castle) { writeFile(castle, scene); }, false },
        OutsideChange { "OnlyTouched", scene, true,
                        [](const std::filesystem::path& castle) { setModified(castle, time(nullptr) + 5); }, true },
        OutsideChange { "RemovedByThem", scene, true,
                        [](const std::filesystem::path& castle) { std::filesystem::remove(castle); }, true }),
    [](const testing::TestParamInfo<OutsideChange>& info) { return std::string(info.param.name); });

TEST_F(SceneFileTest, TheLockOfAFolderMadeLaterIsTakenAtTheFirstSave)
{
    const auto path = folder.path / "later" / "castle.json";
    SignallingWriter signalling;
    VoxmereStorage::SceneFile file(path, signalling.writer());
    std::filesystem::create_directory(path.parent_path());
    // This lock lives only for the statement and lets go of the path at its end, so it does not
    // stand in the way of the save below.
    EXPECT_FALSE(VoxmereStorage::FileLock(path).inUse()) << "nothing to lock before the folder was there";

    file.save(scene);
    // The lock has to be looked at after a write and before finish(), which gives it up.
    signalling.waitForWrite();
    EXPECT_TRUE(VoxmereStorage::FileLock(path).inUse()) << "the save went on without the lock";
    file.finish();

    EXPECT_EQ(readFile(path), scene + "\n");
    EXPECT_EQ(file.saveState(), saved);
    output.take();
}

TEST_F(SceneFileTest, WithoutTheLockNoSaveGoesOverTheFile)
{
    const auto path = folder.path / "later" / "castle.json";
    VoxmereStorage::SceneFile file(path);
    std::filesystem::create_directory(path.parent_path());
    writeFile(path, scene);
    // The other editor gets in between the opening and the first save. On opening there was no
    // folder and so no lock to take, and the save has to find out who holds it before it writes.
    VoxmereStorage::FileLock otherEditor(path);
    file.save(changed);
    file.finish();

    EXPECT_EQ(readFile(path), scene);
    EXPECT_EQ(file.savePath(), folder.path / "later" / "castle.recovered.json");
    EXPECT_EQ(readFile(file.savePath()), changed + "\n");
    // This is found out during a save and not on opening, so it goes to standard error. The file
    // has also appeared since the opening, but the lock is the reason given.
    EXPECT_EQ(errors.take(), "Scene file " + p(path) + " is in use by another editor; changes are saved to "
                                 + p(file.savePath()) + "\n");
    output.take();
}

TEST_F(SceneFileTest, ALinkIsFollowedAndStays)
{
    const struct {
        const char* name;
        bool targetThere;
    } cases[] = { { "dangling", false }, { "to a file", true } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directory(folder.path / "elsewhere");
        const auto target = folder.path / "elsewhere" / "castle.json";
        if (c.targetThere) {
            writeFile(target, scene);
        }
        // A relative link target counts from the folder of the link, not from the working folder,
        // so this leads to the target above.
        std::filesystem::create_symlink("elsewhere/castle.json", folder.path / "link.json");
        {
            VoxmereStorage::SceneFile file(folder.path / "link.json");
            file.textLoaded(true);
            EXPECT_EQ(file.path(), target);
            file.save(changed);
        }
        // The save must replace the file the link leads to. Renaming a new file onto the link's
        // own path would put a plain file there and leave the target with its old content.
        EXPECT_TRUE(std::filesystem::is_symlink(folder.path / "link.json"));
        EXPECT_EQ(readFile(target), changed + "\n");
        EXPECT_EQ(listing(folder.path / "elsewhere"), std::set<std::string>({ "castle.json" }));
        std::filesystem::remove_all(folder.path / "elsewhere");
        std::filesystem::remove(folder.path / "link.json");
    }
    output.take();
}

TEST_F(SceneFileTest, WhatIsNoRegularFileIsReadOnceAndNeverSaved)
{
    const auto fifo = folder.path / "castle.json";
    mkfifo(fifo.c_str(), 0600);
    // Held open for writing, so that a read waiting for more would hang.
    const int feeder = open(fifo.c_str(), O_RDWR);
    // The bytes go in before the SceneFile is made, as it takes what the pipe holds at that moment
    // and does not wait for more.
    ASSERT_GE(write(feeder, scene.data(), scene.size()), 0);
    const struct {
        const char* name;
        std::filesystem::path path;
        std::string text;
    } cases[] = { { "a named pipe", fifo, scene }, { "a device", "/dev/null", "" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream said;
        std::ostringstream complained;
        VoxmereStorage::SceneFile file(c.path, VoxmereStorage::writeFileAtomically, said, complained);
        ASSERT_NE(file.text(), nullptr);
        EXPECT_EQ(*file.text(), c.text);
        // Elsewhere false leads to a recovered sibling; here the opened path stays the save path
        // and the save fails.
        file.textLoaded(false);
        EXPECT_EQ(file.saveState(), failed("not a regular file"));
        file.save(changed);
        file.finish();
        EXPECT_EQ(said.str(),
                  "Scene file " + p(c.path) + " is not a regular file: it is read once and changes are not saved\n");
        EXPECT_EQ(complained.str(), "Scene not saved: Cannot write " + p(c.path) + ": not a regular file\n");
        EXPECT_EQ(file.saveState(), failed("not a regular file"));
        EXPECT_EQ(file.savePath(), c.path);
    }
    close(feeder);
    // Neither a lock file nor a sibling was made beside the pipe, and the next line checks the
    // lock for the device.
    EXPECT_EQ(listing(folder.path), std::set<std::string>({ "castle.json" }));
    EXPECT_FALSE(std::filesystem::exists("/dev/.null.lock"));
}

TEST_F(SceneFileTest, ALockPathThatIsNoRegularFileIsRefusedAtOnce)
{
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& lock)> make;
    } cases[] = {
        { "a named pipe", [](const std::filesystem::path& lock) { mkfifo(lock.c_str(), 0600); } },
        { "a link", [](const std::filesystem::path& lock) { std::filesystem::create_symlink("elsewhere", lock); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(castle(), scene);
        const auto lock = VoxmereStorage::FileLock::lockPathFor(castle());
        // A plain open of the pipe for writing would wait for a reader that never comes, and an
        // open through the link would reach a file elsewhere, so the lock has to refuse both
        // without waiting.
        c.make(lock);
        std::ostringstream said;
        std::ostringstream complained;
        {
            VoxmereStorage::SceneFile file(castle(), VoxmereStorage::writeFileAtomically, said, complained);
            file.textLoaded(true);
            file.save(changed);
        }
        EXPECT_EQ(said.str(), "Scene file " + p(castle())
                                  + " cannot be written: its lock file is not a regular file; the scene stays in "
                                    "memory and on standard output, and each change tries again\n");
        EXPECT_EQ(complained.str(),
                  "Scene not saved: Cannot write " + p(castle()) + ": its lock file is not a regular file\n");
        EXPECT_EQ(readFile(castle()), scene);
        // Clears the path for the next case, whose link could not be made over something that
        // exists.
        std::filesystem::remove(lock);
    }
}

// Opens the path as a session does, saves the scene and ends; what it said.
std::string session(const std::filesystem::path& path, bool loadedWhole, const std::string& saved,
                    std::string* text = nullptr)
{
    std::ostringstream said;
    std::ostringstream complained;
    VoxmereStorage::SceneFile file(path, VoxmereStorage::writeFileAtomically, said, complained);
    // Taken before the save, so this is what the session found on opening; "(none)" stands for a
    // null text.
    if (text) {
        *text = file.text() ? *file.text() : "(none)";
    }
    file.textLoaded(loadedWhole);
    file.save(saved);
    file.finish();
    // Joined by stream and not by time: first what was said on opening, then the complaints of the
    // save.
    return said.str() + complained.str();
}

TEST_F(SceneFileTest, TheNextSessionOnAKeptFileGoesOnInTheNewestSiblingMadeFromIt)
{
    const std::string kept = "{\"cubes\": [[1]]}";
    const std::string day1 = "{\"cubes\": [[1,1,1,1,1,1]]}";
    const std::string day2 = "{\"cubes\": [[1,1,1,1,1,1],[2,2,2,2,2,2]]}";
    writeFile(castle(), kept);
    // A sibling of another file, not made from this one, is left alone.
    writeFile(recovered(), scene);

    // The name castle.recovered.json is taken by the other file's sibling, so the first session
    // makes number 2.
    EXPECT_EQ(session(castle(), false, day1), "Scene file " + p(castle())
                                                  + " was not read whole and is kept as it is; changes are saved to "
                                                  + p(folder.path / "castle.recovered-2.json") + "\n");
    std::string text;
    // Though true is passed, the kept file is not written. The sibling of the first session is
    // opened in its place, so the text is day1 with its newline, and true speaks of that text.
    EXPECT_EQ(session(castle(), true, day2, &text),
              "Scene file " + p(castle()) + " is kept as it is; its changes of an earlier session are in "
                  + p(folder.path / "castle.recovered-2.json") + ", and they go on there\n");
    EXPECT_EQ(text, day1 + "\n");
    EXPECT_EQ(readFile(folder.path / "castle.recovered-2.json"), day2 + "\n");
    EXPECT_EQ(readFile(castle()), kept);
    EXPECT_EQ(readFile(recovered()), scene);

    // Once the kept file itself changes, the sibling is no longer its continuation.
    writeFile(castle(), kept + " ");
    // Number 2 goes with the old content and stays as the second session left it. The text comes
    // from castle.json again, and the changes go to number 3.
    session(castle(), false, day1, &text);
    EXPECT_EQ(text, kept + " ");
    EXPECT_EQ(readFile(folder.path / "castle.recovered-3.json"), day1 + "\n");
    EXPECT_EQ(readFile(folder.path / "castle.recovered-2.json"), day2 + "\n");
}

TEST_F(SceneFileTest, ASiblingInUseOrChangedIsNotWrittenOverByTheNextSession)
{
    writeFile(castle(), scene);
    // Without write permission the file is kept in each session below, although it is reported as
    // read whole.
    chmod(castle().c_str(), 0444);
    session(castle(), true, changed);
    ASSERT_EQ(readFile(recovered()), changed + "\n");
    {
        // While its lock is held, the first sibling can be neither taken up nor written, so the
        // session makes number 2.
        VoxmereStorage::FileLock otherEditor(recovered());
        session(castle(), true, scene);
        EXPECT_EQ(readFile(recovered()), changed + "\n");
        EXPECT_EQ(readFile(folder.path / "castle.recovered-2.json"), scene + "\n");
    }
    // The newest one is taken up; a sibling whose marker is gone is not.
    std::filesystem::remove(VoxmereStorage::SceneFile::markerPathFor(folder.path / "castle.recovered-2.json"));
    std::string text;
    // With its marker gone, number 2 no longer counts as made from castle.json. The newest sibling
    // left is castle.recovered.json, which still holds the scene of the first session.
    session(castle(), true, scene + " ", &text);
    EXPECT_EQ(text, changed + "\n");
    EXPECT_EQ(readFile(recovered()), scene + " \n");
    EXPECT_EQ(readFile(castle()), scene);
}

TEST_F(SceneFileTest, ASiblingTheScreenRefusesIsNotTakenUpByTheNextSession)
{
    writeFile(castle(), scene);
    chmod(castle().c_str(), 0444);
    session(castle(), true, changed);
    ASSERT_EQ(readFile(recovered()), changed + "\n");
    writeFile(recovered(), "not a scene");

    std::ostringstream said;
    VoxmereStorage::SceneFile file(castle(), VoxmereStorage::writeFileAtomically, said, said,
                                   [](std::uintmax_t, std::string_view start) {
                                       return start.starts_with("not") ? "it does not start with {" : "";
                                   });
    ASSERT_NE(file.text(), nullptr);
    EXPECT_EQ(*file.text(), scene);
    EXPECT_EQ(file.savePath(), folder.path / "castle.recovered-2.json");
    file.finish();
    EXPECT_EQ(readFile(recovered()), "not a scene");
}

TEST_F(SceneFileTest, TheNewestSceneOfAFailedSaveIsKeptInAFallbackFile)
{
    HeldWriter held;
    VoxmereStorage::SceneFile file(castle(), held.writer());
    // Neither of these two folders exists yet; keepInFallback() has to make them.
    const auto fallbacks = folder.path / "state" / "voxmere";
    file.save(scene);
    held.release(ENOSPC);
    held.waitUntilStarted(1);
    file.save(changed);
    held.release(ENOSPC);
    file.finish();

    // The fallback does not go through the held writer, where it would be a third write waiting
    // for a third release. Its name is that of the scene file with a number, so castle.json gives
    // castle-1.json.
    EXPECT_EQ(file.keepInFallback(fallbacks), fallbacks / "castle-1.json");
    EXPECT_EQ(readFile(fallbacks / "castle-1.json"), changed + "\n");
    EXPECT_EQ(file.keepInFallback(fallbacks), fallbacks / "castle-2.json") << "a fallback is never written over";
    EXPECT_EQ(listing(fallbacks), std::set<std::string>({ "castle-1.json", "castle-2.json" }));

    HeldWriter healed;
    VoxmereStorage::SceneFile again(folder.path / "other.json", healed.writer());
    EXPECT_EQ(again.keepInFallback(fallbacks), std::nullopt) << "nothing was handed over";
    again.save(scene);
    healed.release(ENOSPC);
    again.save(changed);
    healed.release();
    again.finish();
    EXPECT_EQ(again.keepInFallback(fallbacks), std::nullopt) << "the newest save was written";
    output.take();
    errors.take();
}

} // namespace
