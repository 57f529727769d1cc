#pragma once

#include <VoxmereStorage/CoalescingWorker.h>
#include <VoxmereStorage/FileLock.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace VoxmereStorage {

// A scene's home on disk: the file it is read from and every change is saved to. The file is never written
// over when that could lose work: when it cannot be read, when its text was not taken whole or when another
// editor has it open, the saves go to a recovered sibling instead (castle.recovered.json for castle.json).
// What it finds and decides is said on standard output, failed saves on standard error. Saves run on a
// thread of their own; only the newest waiting one is written.
class SceneFile {
public:
    // Replaces the file with the bytes, whole or not at all; throws std::runtime_error "Cannot write PATH:
    // reason" when it cannot.
    using Writer = std::function<void(const std::filesystem::path& path, std::string_view bytes)>;

    // What became of the scene handed to the saves.
    struct SaveState {
        enum class Stage {
            // Nothing to save yet, and no file at the save path: the first change creates it.
            fresh,
            // The save path holds the newest scene handed over, or the file as opened when none was.
            saved,
            // A save is waiting or being written.
            saving,
            // The newest save could not be written, or the file cannot be written at all.
            failed,
        };
        Stage stage;
        // Why, when failed.
        std::string failure;
        bool operator==(const SaveState&) const = default;
    };

    // Resolves the path against the working folder, takes the file's lock and reads it. Never throws for
    // what it finds at the path.
    explicit SceneFile(const std::filesystem::path& path, Writer writer = writeFileAtomically);
    // Finishes.
    ~SceneFile();
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    // The file's text; null when there is no file yet or it could not be read.
    std::shared_ptr<std::string> text() const;
    // To be called once the text has been loaded: unless every entry was taken as written, the file is
    // kept as it is and the saves go to a recovered sibling.
    void textLoaded(bool takenAsWritten);
    // Saves the scene's text, without waiting for the disk; a failure is reported on standard error.
    void save(std::string sceneText);
    // The same for a file that is not text: the bytes as they are, without a line end.
    void saveBytes(std::string bytes);
    // The same with the bytes made on the saving thread, when the save is written; a waiting save that a
    // newer one replaces is never made. What the maker throws fails the save as a write would.
    void saveMadeBy(std::function<std::string()> makeBytes);
    // Writes the save still waiting, stops the saving thread and releases the lock. Nothing is saved after.
    void finish();

    // From any thread.
    SaveState saveState() const;
    // There was no file at the path when it was opened: a first start.
    bool isNew() const;

    const std::filesystem::path& path() const;
    // Where the saves go: the path itself, or a recovered sibling.
    const std::filesystem::path& savePath() const;

private:
    bool readText();
    void divert(const std::string& why);
    void reportUnwritable() const;
    SaveState openedState() const;
    // Null failure: written.
    void saveFinished(std::uint64_t number, std::optional<std::string> failure);

    std::filesystem::path requestedPath;
    std::filesystem::path savingPath;
    std::shared_ptr<std::string> fileText;
    bool noFile = false;
    std::unique_ptr<FileLock> lock;
    Writer writer;

    // The saves are numbered as they are handed over; a waiting save that a newer one replaces never ends.
    mutable std::mutex stateMutex;
    SaveState opened { SaveState::Stage::fresh, "" };
    std::uint64_t savesAsked = 0;
    std::uint64_t savesEnded = 0;
    std::optional<std::string> lastFailure;
    // Last, so that its thread is stopped before the rest goes.
    CoalescingWorker saver;
};

} // namespace VoxmereStorage
