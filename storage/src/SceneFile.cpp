#include <VoxmereStorage/SceneFile.h>

#include <VoxmereStorage/StorageError.h>
#include <VoxmereStorage/WriteError.h>
#include <VoxmereStorage/followLinks.h>
#include <VoxmereStorage/readRegularFile.h>
#include <VoxmereStorage/recoveredPath.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VoxmereStorage {

namespace {

    // What is read of a path that is not a regular file, a device that never ends say.
    constexpr std::size_t onceReadLimit = 64 << 20;

    bool isSpecial(const struct stat& status) { return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode); }

    // Symbolic links are followed, dangling ones too, so that a save replaces the file they point to rather
    // than the link. A path that is neither a regular file nor a folder is left as named: /dev/stdin leads
    // to names that are no paths.
    std::filesystem::path resolve(const std::filesystem::path& path)
    {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(path, error).lexically_normal();
        struct stat status;
        if (error || (stat(absolute.c_str(), &status) == 0 && isSpecial(status))) {
            return absolute;
        }
        auto resolved = std::filesystem::weakly_canonical(followLinks(absolute), error);
        return error ? absolute : resolved;
    }

    bool isTaken(const std::filesystem::path& path)
    {
        struct stat status;
        return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
    }

    // Root may write any file, so the permission bits are looked at too: a file nobody may write is kept.
    // A file system mounted read-only is no reason to keep a file; its save fails and says so.
    bool mayWrite(const std::filesystem::path& path, const struct stat& status)
    {
        if ((status.st_mode & 0222) == 0) {
            return false;
        }
        return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES;
    }

    // Why a regular file is kept as it is, whoever changed it.
    std::optional<std::error_code> keptReason(const std::filesystem::path& path, const struct stat& status)
    {
        if (!mayWrite(path, status)) {
            return make_error_code(StorageError::noWritePermission);
        }
        // Replacing one name would part it from the others.
        if (status.st_nlink > 1) {
            return make_error_code(StorageError::moreThanOneLink);
        }
        return std::nullopt;
    }

    std::string saidBecause(std::error_code why)
    {
        if (why == StorageError::changedByAnotherProgram) {
            return "was changed by another program since it was last read or written";
        }
        if (why == StorageError::noWritePermission) {
            return "has no write permission and is kept as it is";
        }
        return "has more than one hard link and is kept as it is";
    }

    // The numbers of the recovered siblings of path that have a marker.
    std::vector<int> markedSiblingNumbers(const std::filesystem::path& path)
    {
        const std::string start = "." + path.stem().string() + ".recovered";
        const std::string end = path.extension().string() + ".from";
        std::vector<int> numbers;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), error)) {
            const std::string name = entry.path().filename().string();
            if (name.size() < start.size() + end.size() || !name.starts_with(start) || !name.ends_with(end)) {
                continue;
            }
            const std::string_view middle
                = std::string_view(name).substr(start.size(), name.size() - start.size() - end.size());
            int number = 1;
            if (!middle.empty()) {
                const auto [last, failed] = std::from_chars(middle.data() + 1, middle.data() + middle.size(), number);
                if (middle[0] != '-' || failed != std::errc() || last != middle.data() + middle.size() || number < 2) {
                    continue;
                }
            }
            if (recoveredPath(path, number).filename().string() == name.substr(1, name.size() - 6)) {
                numbers.push_back(number);
            }
        }
        std::sort(numbers.rbegin(), numbers.rend());
        return numbers;
    }

} // namespace

SceneFile::SceneFile(const std::filesystem::path& path, Writer writer, std::ostream& output, std::ostream& errors,
                     Screen screen)
    : requestedPath(resolve(path))
    , writer(std::move(writer))
    , output(output)
    , errors(errors)
    , screen(std::move(screen))
    , savingPath(requestedPath)
    , shownSavePath(requestedPath)
{
    struct stat status;
    if (stat(requestedPath.c_str(), &status) == 0 && isSpecial(status)) {
        readOnce();
        opened = openedState();
        return;
    }
    lock = std::make_unique<FileLock>(requestedPath);
    // Only with the lock: whoever writes this file holds it, so no live writer's file can be taken.
    if (lock->held()) {
        removeStaleTemporaryFiles(requestedPath);
    }
    if (const std::string refusal = screenRegularFile(requestedPath, this->screen); !refusal.empty()) {
        divert("is kept as it is: it cannot be a scene (" + refusal + ")", output);
    } else if (!readText()) {
        divert("is kept as it is", output);
    } else if (lock->inUse()) {
        divert("is in use by another editor", output);
    } else if (!lock->held()) {
        reportUnwritable(output);
    } else if (!fileText) {
        output << "Scene file " << requestedPath.string() << " does not exist yet: it is created at the first change"
               << std::endl;
    } else if (!continueNewestSibling()) {
        stat(requestedPath.c_str(), &status);
        if (const auto why = keptReason(requestedPath, status)) {
            keep(*why);
        }
    }
    opened = openedState();
}

SceneFile::~SceneFile() { finish(); }

// False when there is a file that cannot be read; no file at all is a new scene.
bool SceneFile::readText()
{
    std::string text;
    struct stat status;
    const int error = readRegularFile(requestedPath, text, status);
    if (error == ENOENT) {
        noFile = true;
        return true;
    }
    if (error) {
        output << "Scene file " << requestedPath.string()
               << " cannot be read: " << (error == EINVAL ? "not a regular file" : std::strerror(error)) << std::endl;
        return false;
    }
    known = original = FileIdentity::of(status, text);
    fileText = std::make_shared<std::string>(std::move(text));
    textIsAtSavePath = true;
    return true;
}

// A device or a named pipe: what it has now, without waiting for more, and never a save.
void SceneFile::readOnce()
{
    neverWritten = make_error_code(StorageError::notARegularFile);
    std::string text;
    const int descriptor = open(requestedPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int error = descriptor < 0 ? errno : readAvailable(descriptor, text, onceReadLimit);
    if (descriptor >= 0) {
        close(descriptor);
    }
    if (error) {
        output << "Scene file " << requestedPath.string() << " cannot be read: " << std::strerror(error) << std::endl;
    } else {
        fileText = std::make_shared<std::string>(std::move(text));
    }
    output << "Scene file " << requestedPath.string()
           << " is not a regular file: it is read once and changes are not saved" << std::endl;
}

// A sibling made because this very file was kept: the work goes on in it instead of in a new one.
bool SceneFile::continueNewestSibling()
{
    for (const int number : markedSiblingNumbers(requestedPath)) {
        const auto sibling = recoveredPath(requestedPath, number);
        std::string marker;
        struct stat status;
        if (readRegularFile(markerPathFor(sibling), marker, status) != 0
            || FileIdentity::fromText(marker) != original) {
            continue;
        }
        auto siblingLock = std::make_unique<FileLock>(sibling);
        std::string text;
        if (!siblingLock->held() || !screenRegularFile(sibling, screen).empty()
            || readRegularFile(sibling, text, status) != 0 || keptReason(sibling, status)) {
            continue;
        }
        lock = std::move(siblingLock);
        removeStaleTemporaryFiles(sibling);
        setSavingPath(sibling);
        known = FileIdentity::of(status, text);
        fileText = std::make_shared<std::string>(std::move(text));
        output << "Scene file " << requestedPath.string()
               << " is kept as it is; its changes of an earlier session are in " << sibling.string()
               << ", and they go on there" << std::endl;
        return true;
    }
    return false;
}

// At the start, for a file read whole that must not be written over.
void SceneFile::keep(std::error_code why)
{
    markerOwed = true;
    divert(saidBecause(why), output);
}

void SceneFile::divert(const std::string& why, std::ostream& to)
{
    const auto from = savingPath;
    lock.reset();
    std::filesystem::path sibling;
    for (int number = 1;; number++) {
        sibling = recoveredPath(requestedPath, number);
        if (isTaken(sibling)) {
            continue;
        }
        lock = std::make_unique<FileLock>(sibling);
        if (!lock->inUse()) {
            break;
        }
    }
    setSavingPath(sibling);
    known.reset();
    textIsAtSavePath = false;
    to << "Scene file " << from.string() << " " << why << "; changes are saved to " << sibling.string() << std::endl;
    if (!lock->held()) {
        reportUnwritable(to);
    } else {
        removeStaleTemporaryFiles(sibling);
    }
}

void SceneFile::reportUnwritable(std::ostream& to) const
{
    to << "Scene file " << savingPath.string() << " cannot be written: " << lock->failure()
       << "; the scene stays in memory and on standard output, and each change tries again" << std::endl;
}

std::shared_ptr<std::string> SceneFile::text() const { return fileText; }

void SceneFile::textLoaded(bool takenAsWritten)
{
    std::lock_guard file(fileMutex);
    if (!takenAsWritten && textIsAtSavePath && !neverWritten) {
        markerOwed = original.has_value();
        divert("was not read whole and is kept as it is", output);
        std::lock_guard guard(stateMutex);
        opened = openedState();
    }
}

// A recovered sibling is always a free name.
SceneFile::SaveState SceneFile::openedState() const
{
    if (neverWritten) {
        return { SaveState::Stage::failed, neverWritten.message() };
    }
    if (!lock->held()) {
        return { SaveState::Stage::failed, lock->failure() };
    }
    return { textIsAtSavePath ? SaveState::Stage::saved : SaveState::Stage::fresh, "", note };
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
    saver.post([this, number, makeBytes = std::move(makeBytes)] {
        std::string bytes;
        try {
            bytes = makeBytes();
        } catch (const std::exception& error) {
            // Nothing was written: the file stays as it was, and the save counts as failed.
            errors << "Scene not saved: " << error.what() << std::endl;
            saveFinished(number, error.what());
            return;
        }
        write(number, bytes);
    });
}

// On the saving thread.
void SceneFile::write(std::uint64_t number, std::string_view bytes)
{
    std::lock_guard file(fileMutex);
    std::optional<std::string> failure;
    if (const auto refused = prepareWrite()) {
        errors << "Scene not saved: " << WriteError(savingPath, refused).what() << std::endl;
        failure = refused.message();
    } else {
        try {
            writer(savingPath, bytes);
            written(bytes);
        } catch (const WriteError& error) {
            errors << "Scene not saved: " << error.what() << std::endl;
            failure = error.error().message();
        } catch (const std::exception& error) {
            errors << "Scene not saved: " << error.what() << std::endl;
            failure = error.what();
        }
    }
    if (failure) {
        unsaved.assign(bytes);
    } else {
        std::string().swap(unsaved);
    }
    saveFinished(number, std::move(failure));
}

std::optional<std::filesystem::path> SceneFile::keepInFallback(const std::filesystem::path& folder)
{
    std::lock_guard file(fileMutex);
    if (unsaved.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw WriteError(folder, error);
    }
    const auto named = folder / requestedPath.filename();
    int number = 0;
    return writeNewFileAtomically(named, unsaved, [&]() -> std::optional<std::filesystem::path> {
        if (number == std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        auto next = folder / named.stem();
        next += "-" + std::to_string(++number) + named.extension().string();
        return next;
    });
}

// Takes the lock when it is not held yet, and leaves a file that must not be written over for a sibling;
// why the save cannot be written, if it cannot.
std::error_code SceneFile::prepareWrite()
{
    if (neverWritten) {
        return neverWritten;
    }
    if (!lock->held()) {
        lock = std::make_unique<FileLock>(savingPath);
        if (lock->inUse()) {
            divert("is in use by another editor", errors);
        } else if (lock->held()) {
            removeStaleTemporaryFiles(savingPath);
        }
        if (!lock->held()) {
            return lock->error();
        }
    }
    if (const auto why = whyNotOver()) {
        const auto from = savingPath;
        markerOwed = *why != StorageError::changedByAnotherProgram && original && textIsAtSavePath;
        divert(saidBecause(*why), errors);
        {
            std::lock_guard guard(stateMutex);
            note = from.filename().string() + ": " + why->message();
        }
        if (!lock->held()) {
            return lock->error();
        }
    }
    return {};
}

// Why the file at the save path must not be written over now; a folder there fails the write itself.
std::optional<std::error_code> SceneFile::whyNotOver() const
{
    struct stat status;
    if (stat(savingPath.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode) || !known) {
        return make_error_code(StorageError::changedByAnotherProgram);
    }
    if (!known->sameStatus(status)) {
        // Touched, or written again with the same bytes: nothing of it would be lost.
        std::string text;
        if (readRegularFile(savingPath, text, status) != 0 || FileIdentity::hash(text) != known->contentHash) {
            return make_error_code(StorageError::changedByAnotherProgram);
        }
    }
    return keptReason(savingPath, status);
}

void SceneFile::written(std::string_view bytes)
{
    struct stat status;
    if (stat(savingPath.c_str(), &status) == 0) {
        known = FileIdentity::of(status, bytes);
    } else {
        known.reset();
    }
    textIsAtSavePath = false;
    if (markerOwed) {
        markerOwed = false;
        try {
            writeFileAtomically(markerPathFor(savingPath), original->text());
        } catch (const WriteError&) {
            // Without it the next session makes a sibling of its own; nothing is lost.
        }
    }
}

void SceneFile::setSavingPath(const std::filesystem::path& path)
{
    savingPath = path;
    std::lock_guard guard(stateMutex);
    shownSavePath = path;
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
        return { SaveState::Stage::saving, "", note };
    }
    if (lastFailure) {
        return { SaveState::Stage::failed, *lastFailure, note };
    }
    return { SaveState::Stage::saved, "", note };
}

bool SceneFile::isNew() const { return noFile; }

void SceneFile::finish()
{
    saver.finish();
    std::lock_guard file(fileMutex);
    lock.reset();
}

const std::filesystem::path& SceneFile::path() const { return requestedPath; }

std::filesystem::path SceneFile::savePath() const
{
    std::lock_guard guard(stateMutex);
    return shownSavePath;
}

std::filesystem::path SceneFile::markerPathFor(const std::filesystem::path& sibling)
{
    auto marker = sibling;
    marker.replace_filename("." + sibling.filename().string() + ".from");
    return marker;
}

} // namespace VoxmereStorage
