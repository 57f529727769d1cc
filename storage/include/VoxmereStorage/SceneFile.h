#pragma once

#include <VoxmereStorage/CoalescingWorker.h>
#include <VoxmereStorage/FileIdentity.h>
#include <VoxmereStorage/FileLock.h>
#include <VoxmereStorage/readRegularFile.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace VoxmereStorage {

// A scene's home on disk: the file it is read from and every change is saved to. The file is never written
// over when that could lose work: when it cannot be read, when its text was not taken whole, when another
// editor has it open, when it has no write permission or more than one hard link, or when another program
// changed it since it was last read or written, the saves go to a recovered sibling instead
// (castle.recovered.json for castle.json). A sibling made for a file kept as it is remembers that file, and
// the next session on the same unchanged file continues the newest such sibling. A path that is not a regular
// file is read once and never written. What it finds and decides at the start is said on the output stream,
// failed saves and what it decides while saving on the error stream. Saves run on a thread of their own; only
// the newest waiting one is written.
class SceneFile {
public:
    // Replaces the file with the bytes, whole or not at all; throws a WriteError when it cannot.
    using Writer = std::function<void(const std::filesystem::path& path, std::string_view bytes)>;
    // Why a file cannot be a scene. A file it refuses is not read and kept as it is; a sibling of an earlier
    // session that it refuses is not taken up.
    using Screen = FileScreen;
    static constexpr std::size_t screenedLength = VoxmereStorage::screenedLength;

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
        // Why the saves left the file for a sibling while editing: "castle.json: changed by another
        // program"; empty when they did not, or did so at the start.
        std::string note = {};
        bool operator==(const SaveState&) const = default;
    };

    // Resolves the path against the working folder, takes the file's lock and reads it, unless the screen,
    // when given, refuses it. Never throws for what it finds at the path.
    explicit SceneFile(const std::filesystem::path& path, Writer writer = writeFileAtomically,
                       std::ostream& output = std::cout, std::ostream& errors = std::cerr, Screen screen = {});
    // Finishes.
    ~SceneFile();
    SceneFile(const SceneFile&) = delete;
    SceneFile& operator=(const SceneFile&) = delete;

    // The text of the file the scene is taken from (the path, or the sibling it continues in); null when
    // there is no file yet or it could not be read.
    std::shared_ptr<std::string> text() const;
    // To be called once the text has been loaded: unless every entry was taken as written, the file is
    // kept as it is and the saves go to a recovered sibling.
    void textLoaded(bool takenAsWritten);
    // Saves the scene's text, without waiting for the disk; a failure is reported on the error stream.
    void save(std::string sceneText);
    // The same for a file that is not text: the bytes as they are, without a line end.
    void saveBytes(std::string bytes);
    // The same with the bytes made on the saving thread, when the save is written; a waiting save that a
    // newer one replaces is never made. What the maker throws fails the save as a write would.
    void saveMadeBy(std::function<std::string()> makeBytes);
    // Writes the save still waiting, stops the saving thread and releases the lock. Nothing is saved after.
    void finish();
    // Puts the newest scene handed over, when its save failed, into a new file in folder named after the
    // path (castle-1.json, castle-2.json, ...; the folder is made when missing), written as the saves are.
    // The file's path; none when no save failed or a later one was written. Throws a WriteError.
    std::optional<std::filesystem::path> keepInFallback(const std::filesystem::path& folder);

    // From any thread.
    SaveState saveState() const;
    // There was no file at the path when it was opened: a first start.
    bool isNew() const;

    const std::filesystem::path& path() const;
    // Where the saves go: the path itself, or a recovered sibling. From any thread.
    std::filesystem::path savePath() const;

    // The hidden file beside a recovered sibling that names the file it was made from:
    // ".castle.recovered.json.from".
    static std::filesystem::path markerPathFor(const std::filesystem::path& sibling);

private:
    bool readText();
    void readOnce();
    bool continueNewestSibling();
    void keep(std::error_code why);
    void divert(const std::string& why, std::ostream& to);
    void reportUnwritable(std::ostream& to) const;
    SaveState openedState() const;
    void write(std::uint64_t number, std::string_view bytes);
    std::error_code prepareWrite();
    std::optional<std::error_code> whyNotOver() const;
    void written(std::string_view bytes);
    void setSavingPath(const std::filesystem::path& path);
    // Null failure: written.
    void saveFinished(std::uint64_t number, std::optional<std::string> failure);

    std::filesystem::path requestedPath;
    Writer writer;
    std::ostream& output;
    std::ostream& errors;
    Screen screen;
    std::shared_ptr<std::string> fileText;
    bool noFile = false;

    // What the saves work with, on the saving thread once they have begun.
    std::mutex fileMutex;
    std::unique_ptr<FileLock> lock;
    std::filesystem::path savingPath;
    // The file at the save path as last read or written; none when there was none.
    std::optional<FileIdentity> known;
    // The text was read from the save path.
    bool textIsAtSavePath = false;
    // For a path that is not a regular file: why nothing is written.
    std::error_code neverWritten;
    // The file as read, for the marker of a sibling made because it is kept as it is.
    std::optional<FileIdentity> original;
    bool markerOwed = false;
    // The newest save's bytes while it failed.
    std::string unsaved;

    // The saves are numbered as they are handed over; a waiting save that a newer one replaces never ends.
    mutable std::mutex stateMutex;
    std::filesystem::path shownSavePath;
    SaveState opened { SaveState::Stage::fresh, "" };
    std::string note;
    std::uint64_t savesAsked = 0;
    std::uint64_t savesEnded = 0;
    std::optional<std::string> lastFailure;
    // Last, so that its thread is stopped before the rest goes.
    CoalescingWorker saver;
};

} // namespace VoxmereStorage
