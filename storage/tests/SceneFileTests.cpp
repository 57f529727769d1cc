#include <VoxmereStorage/FileLock.h>
#include <VoxmereStorage/SceneFile.h>
#include <VoxmereTesting/ChildRun.h>
#include <VoxmereTesting/CoutCapture.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace VoxmereTesting;

const std::string scene = "{\"cubes\": [[1,2,3,4,5,6]]}";
const std::string changed = "{\"cubes\": [[1,2,3,4,5,6],[0,0,0,9,9,9]]}";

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
    VoxmereTesting::CoutCapture output;
    VoxmereTesting::CoutCapture errors { std::cerr };
};

TEST_F(SceneFileTest, ANewFileIsAnnouncedAndCreatedAtTheFirstSave)
{
    VoxmereStorage::SceneFile file(castle());
    EXPECT_EQ(output.take(), "Scene file " + p(castle()) + " does not exist yet: it is created at the first change\n");
    EXPECT_EQ(file.text(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(castle()));

    file.save(scene);
    file.finish();

    EXPECT_EQ(readFile(castle()), scene + "\n");
    EXPECT_EQ(listing(folder.path), std::set<std::string>({ "castle.json" })) << "the lock file goes with the editor";
    EXPECT_EQ(errors.take(), "");
}

TEST_F(SceneFileTest, AnExistingFileIsReadAndReplacedByTheSaves)
{
    writeFile(castle(), scene);
    VoxmereStorage::SceneFile file(castle());
    ASSERT_NE(file.text(), nullptr);
    EXPECT_EQ(*file.text(), scene);
    file.textLoaded(true);

    file.save(scene);
    file.save(changed);
    file.finish();

    EXPECT_EQ(output.take(), "");
    EXPECT_EQ(file.savePath(), castle());
    EXPECT_EQ(readFile(castle()), changed + "\n");
}

TEST_F(SceneFileTest, BytesMadeOnTheSavingThreadAreWrittenAndAFailureToMakeThemIsAFailedSave)
{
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
    file.saveMadeBy([]() -> std::string { throw std::runtime_error("no room for the colours"); });
    file.finish();
    EXPECT_EQ(file.saveState(), failed("no room for the colours"));
    EXPECT_EQ(errors.take(), "Scene not saved: no room for the colours\n");
    EXPECT_EQ(readFile(castle()), scene) << "a failed save leaves the file as it was";
}

TEST_F(SceneFileTest, RelativePathsAreResolvedAgainstTheWorkingFolder)
{
    const auto startFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.path);
    VoxmereStorage::SceneFile file("sub/../castle.json");
    std::filesystem::current_path(startFolder);

    EXPECT_EQ(file.path(), std::filesystem::canonical(folder.path) / "castle.json");
}

struct KeptCase {
    const char* name;
    // Makes what is at the path; the rest of the folder starts empty.
    std::function<void(const std::filesystem::path& castle)> prepare;
    bool loadedWhole;
    // What is said, with PATH and RECOVERED for the two paths.
    std::string said;
};

class KeptFile : public SceneFileTest, public testing::WithParamInterface<KeptCase> { };

std::string withPaths(std::string text, const std::string& path, const std::string& recovered)
{
    for (auto [name, value] : { std::pair { std::string("RECOVERED"), recovered }, { std::string("PATH"), path } }) {
        for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size())) {
            text.replace(at, name.size(), value);
        }
    }
    return text;
}

TEST_P(KeptFile, StaysAsItWasAndTheSavesGoToARecoveredSibling)
{
    GetParam().prepare(castle());
    const bool wasFile = std::filesystem::is_regular_file(castle());
    const std::string before = wasFile ? readFile(castle()) : "";
    {
        VoxmereStorage::SceneFile file(castle());
        file.textLoaded(GetParam().loadedWhole);
        EXPECT_EQ(file.savePath(), recovered());

        file.save(changed);
        file.save(changed);
    }

    EXPECT_EQ(output.take(), withPaths(GetParam().said, p(castle()), p(recovered())));
    EXPECT_EQ(readFile(recovered()), changed + "\n");
    EXPECT_EQ(std::filesystem::is_regular_file(castle()), wasFile);
    EXPECT_EQ(wasFile ? readFile(castle()) : "", before);
}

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
        KeptCase { "NotARegularFile", [](const std::filesystem::path& castle) { mkfifo(castle.c_str(), 0600); }, true,
                   "Scene file PATH cannot be read: not a regular file\n"
                   "Scene file PATH is kept as it is; changes are saved to RECOVERED\n" }),
    [](const testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

TEST_F(SceneFileTest, AFileThatCannotBeReadIsReportedWithTheReason)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    writeFile(castle(), scene);
    chmod(castle().c_str(), 0);

    VoxmereStorage::SceneFile file(castle());

    EXPECT_EQ(file.text(), nullptr);
    EXPECT_EQ(output.take(), "Scene file " + p(castle()) + " cannot be read: Permission denied\nScene file "
                                 + p(castle()) + " is kept as it is; changes are saved to " + p(recovered()) + "\n");
}

TEST_F(SceneFileTest, AFileInUseByAnotherEditorIsReadButNotWritten)
{
    writeFile(castle(), scene);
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
    otherEditor.reset();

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
    VoxmereStorage::SceneFile::Writer writer()
    {
        return [this](const std::filesystem::path& path, std::string_view bytes) {
            std::unique_lock lock(mutex);
            started++;
            changed.notify_all();
            changed.wait(lock, [this] { return released >= started; });
            if (!failure.empty()) {
                throw std::runtime_error("Cannot write " + path.string() + ": " + failure);
            }
            written.emplace_back(bytes);
        };
    }
    void waitUntilStarted(int count)
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this, count] { return started >= count; });
    }
    void release(std::string failWith = "")
    {
        std::lock_guard lock(mutex);
        failure = std::move(failWith);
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
    std::string failure;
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
    HeldWriter held;
    VoxmereStorage::SceneFile file(castle(), held.writer());
    file.save(scene);
    EXPECT_EQ(file.saveState(), saving);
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
    held.release("No space left on device");
    held.waitUntilStarted(1);
    file.save(changed);
    held.waitUntilStarted(2);
    EXPECT_EQ(file.saveState(), saving) << "a newer save is being written";
    held.release("Read-only file system");
    // The saving thread ends the write before it looks for the next job; finish() waits for both.
    file.finish();
    EXPECT_EQ(file.saveState(), failed("Read-only file system"));
    EXPECT_EQ(errors.take(), "Scene not saved: Cannot write " + p(castle())
                                 + ": No space left on device\n"
                                   "Scene not saved: Cannot write "
                                 + p(castle()) + ": Read-only file system\n");

    HeldWriter healed;
    VoxmereStorage::SceneFile again(folder.path / "other.json", healed.writer());
    again.save(scene);
    healed.release("Permission denied");
    healed.waitUntilStarted(1);
    again.save(changed);
    healed.release();
    again.finish();
    EXPECT_EQ(again.saveState(), saved);
    EXPECT_EQ(healed.writes(), std::vector<std::string>({ changed + "\n" }));
    output.take();
    errors.take();
}

} // namespace
