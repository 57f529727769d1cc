#pragma once

#include <VoxmereStorage/CoalescingWorker.h>
#include <VoxmereStorage/FileLock.h>

#include <filesystem>
#include <memory>
#include <string>

namespace VoxmereStorage {

// A scene's home on disk: the file it is read from and every change is saved to. The file is never written
// over when that could lose work: when it cannot be read, when its text was not taken whole or when another
// editor has it open, the saves go to a recovered sibling instead (castle.recovered.json for castle.json).
// What it finds and decides is said on standard output, failed saves on standard error. Saves run on a
// thread of their own; only the newest waiting one is written.
class SceneFile {
public:
    // Resolves the path against the working folder, takes the file's lock and reads it. Never throws for
    // what it finds at the path.
    explicit SceneFile(const std::filesystem::path& path);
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
    // Writes the save still waiting, stops the saving thread and releases the lock. Nothing is saved after.
    void finish();

    const std::filesystem::path& path() const;
    // Where the saves go: the path itself, or a recovered sibling.
    const std::filesystem::path& savePath() const;

private:
    bool readText();
    void divert(const std::string& why);
    void reportUnwritable() const;

    std::filesystem::path requestedPath;
    std::filesystem::path savingPath;
    std::shared_ptr<std::string> fileText;
    std::unique_ptr<FileLock> lock;
    CoalescingWorker saver;
};

} // namespace VoxmereStorage
