#include <VoxmereStorage/writeFileAtomically.h>

#include <VoxmereStorage/WriteError.h>
#include <VoxmereStorage/followLinks.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include <stdio.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace VoxmereStorage {

namespace {

    // Names already taken, by a file left behind by a killed writer of the same process id say, are skipped.
    constexpr int temporaryNameAttempts = 100;

    [[noreturn]] void fail(const std::filesystem::path& path, int error)
    {
        throw WriteError(path, std::error_code(error, std::generic_category()));
    }

    std::filesystem::path folderOf(const std::filesystem::path& path)
    {
        return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    }

    // Beside castle.json: ".castle.json.tmp-PID-N", the writer's process id and a count within that process.
    std::string temporaryPrefix(const std::filesystem::path& path) { return "." + path.filename().string() + ".tmp-"; }

    // A decimal number as written by std::to_string, without sign or leading zeros.
    bool readNumber(std::string_view text, long long& number)
    {
        if (text.empty() || (text.size() > 1 && text[0] == '0')) {
            return false;
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() && number >= 0;
    }

    // The writer's process id in a temporary name of ours for that prefix; 0 for any other name.
    pid_t writerOf(std::string_view name, const std::string& prefix)
    {
        if (name.substr(0, prefix.size()) != prefix) {
            return 0;
        }
        name.remove_prefix(prefix.size());
        const auto dash = name.find('-');
        long long writer = 0;
        long long count = 0;
        if (dash == std::string_view::npos || !readNumber(name.substr(0, dash), writer)
            || !readNumber(name.substr(dash + 1), count) || writer > INT_MAX || count > UINT_MAX) {
            return 0;
        }
        return static_cast<pid_t>(writer);
    }

    // A process of another user counts as running too.
    bool isRunning(pid_t process) { return kill(process, 0) == 0 || errno != ESRCH; }

    // A fresh file beside the path, created with the permissions the umask leaves, as the final file would be.
    struct TemporaryFile {
        TemporaryFile(const std::filesystem::path& path)
        {
            static std::atomic<unsigned> counter { 0 };
            for (int attempt = 0; attempt < temporaryNameAttempts; attempt++) {
                name = folderOf(path)
                       / (temporaryPrefix(path) + std::to_string(getpid()) + "-" + std::to_string(counter++));
                descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                if (descriptor >= 0 || errno != EEXIST) {
                    break;
                }
            }
            if (descriptor < 0) {
                fail(path, errno);
            }
        }

        ~TemporaryFile()
        {
            if (descriptor >= 0) {
                close(descriptor);
            }
            if (!renamed) {
                unlink(name.c_str());
            }
        }

        std::filesystem::path name;
        int descriptor = -1;
        bool renamed = false;
    };

    void keepOwnerAndPermissionsOf(const std::filesystem::path& path, int descriptor)
    {
        struct stat existing;
        if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
            // Best effort: a file that cannot take the old owner or permissions is still worth saving. The
            // owner first, since a change of owner clears the set-user-ID and set-group-ID bits.
            [[maybe_unused]] const int owned = fchown(descriptor, existing.st_uid, existing.st_gid);
            fchmod(descriptor, existing.st_mode & 07777);
        }
    }

    void writeAll(const std::filesystem::path& path, int descriptor, std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                fail(path, errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

#ifdef __EMSCRIPTEN__
    // A web page's files live in its memory: the page keeps the file in the browser's storage, or hands it on.
    void syncFolder(const std::filesystem::path& path)
    {
        EM_ASM(
            {
                if (Module.fileWritten) {
                    Module.fileWritten(UTF8ToString($0));
                }
            },
            path.c_str());
    }
#else
    void syncFolder(const std::filesystem::path& path)
    {
        const int folder = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) {
            fail(path, errno);
        }
        const int synced = fsync(folder);
        const int error = errno;
        close(folder);
        // Some file systems cannot sync a folder at all; the rename is as durable there as it gets.
        if (synced != 0 && error != EINVAL) {
            fail(path, error);
        }
    }
#endif

} // namespace

namespace {

    // The bytes in the fresh file, synced to the disk and checked to be all there.
    void writeAndSync(const std::filesystem::path& path, TemporaryFile& temporary, std::string_view bytes)
    {
        writeAll(path, temporary.descriptor, bytes);
        if (fsync(temporary.descriptor) != 0) {
            fail(path, errno);
        }
        struct stat written;
        if (fstat(temporary.descriptor, &written) != 0) {
            fail(path, errno);
        }
        if (static_cast<std::size_t>(written.st_size) != bytes.size()) {
            fail(path, EIO);
        }
        const int closed = close(temporary.descriptor);
        temporary.descriptor = -1;
        if (closed != 0) {
            fail(path, errno);
        }
    }

#ifdef __EMSCRIPTEN__
    // A web page's file system has neither renameat2 nor links, and one thread only: a name free just before the
    // rename is still free at it.
    constexpr unsigned RENAME_NOREPLACE = 1;

    int renameat2(int, const char* from, int, const char* to, unsigned)
    {
        struct stat existing;
        if (lstat(to, &existing) == 0) {
            errno = EEXIST;
            return -1;
        }
        return rename(from, to);
    }
#endif

    // False when the name is taken. A file system that cannot rename without replacing gets a second link,
    // and the fresh name goes with the temporary file.
    bool giveNewName(TemporaryFile& temporary, const std::filesystem::path& name)
    {
        if (renameat2(AT_FDCWD, temporary.name.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            temporary.renamed = true;
            return true;
        }
        if (errno == EINVAL || errno == ENOSYS) {
            if (link(temporary.name.c_str(), name.c_str()) == 0) {
                return true;
            }
        }
        if (errno == EEXIST) {
            return false;
        }
        fail(name, errno);
    }

} // namespace

void writeFileAtomically(const std::filesystem::path& requested, std::string_view bytes)
{
    // The file a link names is written in its own folder, and the link stays.
    const auto path = followLinks(requested);
    TemporaryFile temporary(path);
    keepOwnerAndPermissionsOf(path, temporary.descriptor);
    writeAndSync(path, temporary, bytes);
    if (rename(temporary.name.c_str(), path.c_str()) != 0) {
        fail(path, errno);
    }
    temporary.renamed = true;
    syncFolder(path);
}

std::optional<std::filesystem::path>
writeNewFileAtomically(const std::filesystem::path& beside, std::string_view bytes,
                       const std::function<std::optional<std::filesystem::path>()>& nextName)
{
    TemporaryFile temporary(beside);
    writeAndSync(beside, temporary, bytes);
    while (const auto name = nextName()) {
        if (giveNewName(temporary, *name)) {
            syncFolder(*name);
            return name;
        }
    }
    return std::nullopt;
}

void removeStaleTemporaryFiles(const std::filesystem::path& requested)
{
    const auto path = followLinks(requested);
    DIR* folder = opendir(folderOf(path).c_str());
    if (!folder) {
        return;
    }
    const std::string prefix = temporaryPrefix(path);
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(folder)) {
        const pid_t writer = writerOf(entry->d_name, prefix);
        if (writer > 0 && !isRunning(writer)) {
            stale.emplace_back(entry->d_name);
        }
    }
    const int descriptor = dirfd(folder);
    for (const auto& name : stale) {
        struct stat status;
        // Only what this user's writer left: no link, no folder, nothing of another user.
        if (fstatat(descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == geteuid()) {
            unlinkat(descriptor, name.c_str(), 0);
        }
    }
    closedir(folder);
}

} // namespace VoxmereStorage
