#include <VoxmereStorage/SceneFile.h>

#include <VoxmereStorage/recoveredPath.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VoxmereStorage {

namespace {

    // Symbolic links are followed, so that a save replaces the file they point to rather than the link.
    std::filesystem::path resolve(const std::filesystem::path& path)
    {
        std::error_code error;
        auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
        return error ? std::filesystem::absolute(path).lexically_normal() : resolved;
    }

    bool isTaken(const std::filesystem::path& path)
    {
        struct stat status;
        return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
    }

    // The whole file, or the errno of the failure.
    int readWhole(const std::filesystem::path& path, std::string& text)
    {
        // Non-blocking, so that a named pipe at the path does not hang the start.
        const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) {
            return errno;
        }
        struct stat status;
        int error = fstat(descriptor, &status) != 0 ? errno : 0;
        if (!error && !S_ISREG(status.st_mode)) {
            error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        }
        if (!error) {
            text.resize(static_cast<std::size_t>(status.st_size));
            std::size_t length = 0;
            while (true) {
                if (length == text.size()) {
                    text.resize(text.size() * 2 + 4096);
                }
                const ssize_t count = read(descriptor, text.data() + length, text.size() - length);
                if (count < 0 && errno == EINTR) {
                    continue;
                }
                if (count <= 0) {
                    error = count < 0 ? errno : 0;
                    break;
                }
                length += static_cast<std::size_t>(count);
            }
            text.resize(length);
        }
        close(descriptor);
        return error;
    }

} // namespace

SceneFile::SceneFile(const std::filesystem::path& path, Writer writer)
    : requestedPath(resolve(path))
    , savingPath(requestedPath)
    , lock(std::make_unique<FileLock>(requestedPath))
    , writer(std::move(writer))
{
    // Only with the lock: whoever writes this file holds it, so no live writer's file can be taken.
    if (lock->held()) {
        removeStaleTemporaryFiles(requestedPath);
    }
    if (!readText()) {
        divert("is kept as it is");
    } else if (lock->inUse()) {
        divert("is in use by another editor");
    } else if (!lock->held()) {
        reportUnwritable();
    } else if (!fileText) {
        std::cout << "Scene file " << requestedPath.string() << " does not exist yet: it is created at the first change"
                  << std::endl;
    }
    opened = openedState();
}

SceneFile::~SceneFile() { finish(); }

// False when there is a file that cannot be read; no file at all is a new scene.
bool SceneFile::readText()
{
    std::string text;
    const int error = readWhole(requestedPath, text);
    if (error == ENOENT) {
        noFile = true;
        return true;
    }
    if (error) {
        std::cout << "Scene file " << requestedPath.string()
                  << " cannot be read: " << (error == EINVAL ? "not a regular file" : std::strerror(error))
                  << std::endl;
        return false;
    }
    fileText = std::make_shared<std::string>(std::move(text));
    return true;
}

void SceneFile::divert(const std::string& why)
{
    lock.reset();
    for (int number = 1;; number++) {
        savingPath = recoveredPath(requestedPath, number);
        if (isTaken(savingPath)) {
            continue;
        }
        lock = std::make_unique<FileLock>(savingPath);
        if (!lock->inUse()) {
            break;
        }
    }
    std::cout << "Scene file " << requestedPath.string() << " " << why << "; changes are saved to "
              << savingPath.string() << std::endl;
    if (!lock->held()) {
        reportUnwritable();
    } else {
        removeStaleTemporaryFiles(savingPath);
    }
}

void SceneFile::reportUnwritable() const
{
    std::cout << "Scene file " << savingPath.string() << " cannot be written: " << lock->failure()
              << "; the scene stays in memory and on standard output, and each change tries again" << std::endl;
}

std::shared_ptr<std::string> SceneFile::text() const { return fileText; }

void SceneFile::textLoaded(bool takenAsWritten)
{
    if (!takenAsWritten && savingPath == requestedPath) {
        divert("was not read whole and is kept as it is");
        std::lock_guard guard(stateMutex);
        opened = openedState();
    }
}

// A recovered sibling is always a free name.
SceneFile::SaveState SceneFile::openedState() const
{
    if (!lock->held()) {
        return { SaveState::Stage::failed, lock->failure() };
    }
    const bool fileThere = fileText && savingPath == requestedPath;
    return { fileThere ? SaveState::Stage::saved : SaveState::Stage::fresh, "" };
}

void SceneFile::save(std::string sceneText)
{
    sceneText.push_back('\n');
    saveBytes(std::move(sceneText));
}

void SceneFile::saveBytes(std::string bytes)
{
    saveMadeBy([bytes = std::move(bytes)]() mutable { return std::move(bytes); });
}

void SceneFile::saveMadeBy(std::function<std::string()> makeBytes)
{
    std::uint64_t number;
    {
        std::lock_guard guard(stateMutex);
        number = ++savesAsked;
    }
    saver.post([this, number, path = savingPath, makeBytes = std::move(makeBytes)] {
        try {
            writer(path, makeBytes());
            saveFinished(number, std::nullopt);
        } catch (const std::exception& error) {
            std::cerr << "Scene not saved: " << error.what() << std::endl;
            // The state's reader knows the path already.
            std::string reason = error.what();
            const std::string prefix = "Cannot write " + path.string() + ": ";
            saveFinished(number, reason.starts_with(prefix) ? reason.substr(prefix.size()) : reason);
        }
    });
}

// On the saving thread.
void SceneFile::saveFinished(std::uint64_t number, std::optional<std::string> failure)
{
    std::lock_guard guard(stateMutex);
    savesEnded = number;
    lastFailure = std::move(failure);
}

SceneFile::SaveState SceneFile::saveState() const
{
    std::lock_guard guard(stateMutex);
    if (savesAsked == 0) {
        return opened;
    }
    if (savesEnded < savesAsked) {
        return { SaveState::Stage::saving, "" };
    }
    if (lastFailure) {
        return { SaveState::Stage::failed, *lastFailure };
    }
    return { SaveState::Stage::saved, "" };
}

bool SceneFile::isNew() const { return noFile; }

void SceneFile::finish()
{
    saver.finish();
    lock.reset();
}

const std::filesystem::path& SceneFile::path() const { return requestedPath; }

const std::filesystem::path& SceneFile::savePath() const { return savingPath; }

} // namespace VoxmereStorage
