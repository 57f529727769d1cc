#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VoxmereStorage {

namespace {

// Names already taken, by a file left behind by a killed writer of the same process id say, are skipped.
constexpr int temporaryNameAttempts = 100;

[[noreturn]] void fail(const std::filesystem::path& path, int error)
{
    VostrelCore::Utils::throwRuntimeException("Cannot write " + path.string() + ": " + std::strerror(error));
}

std::filesystem::path folderOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// A fresh file beside the path, created with the permissions the umask leaves, as the final file would be.
struct TemporaryFile {
    TemporaryFile(const std::filesystem::path& path)
    {
        static std::atomic<unsigned> counter { 0 };
        for (int attempt = 0; attempt < temporaryNameAttempts; attempt++) {
            name = folderOf(path) / ("." + path.filename().string() + ".tmp-" + std::to_string(getpid()) + "-"
                                     + std::to_string(counter++));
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

void keepPermissionsOf(const std::filesystem::path& path, int descriptor)
{
    struct stat existing;
    if (stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        // Best effort: a file that cannot take the old permissions is still worth saving.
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

} // namespace

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes)
{
    TemporaryFile temporary(path);
    keepPermissionsOf(path, temporary.descriptor);
    writeAll(path, temporary.descriptor, bytes);
    if (fsync(temporary.descriptor) != 0) {
        fail(path, errno);
    }
    const int closed = close(temporary.descriptor);
    temporary.descriptor = -1;
    if (closed != 0) {
        fail(path, errno);
    }
    if (rename(temporary.name.c_str(), path.c_str()) != 0) {
        fail(path, errno);
    }
    temporary.renamed = true;
    syncFolder(path);
}

} // namespace VoxmereStorage
