#include <VoxmereStorage/FileLock.h>

#include <VoxmereStorage/StorageError.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VoxmereStorage {

namespace {

    // The lock file can be removed by its holder between our open and our lock; then we lock a file nobody
    // else will see and must try the new one.
    bool isStillAt(const std::filesystem::path& path, int descriptor)
    {
        struct stat opened;
        struct stat named;
        return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
               && opened.st_ino == named.st_ino;
    }

} // namespace

FileLock::FileLock(const std::filesystem::path& path)
    : lockPath(lockPathFor(path))
{
    while (true) {
        // Read-only: a lock needs no write access, and a file open for writing would keep the file system
        // from being made read-only. Neither a link nor a named pipe (whose opening would wait for a writer)
        // is opened as one.
        descriptor = open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            failureCode = errno == ELOOP ? make_error_code(StorageError::lockNotARegularFile)
                                         : std::error_code(errno, std::generic_category());
            return;
        }
        struct stat status;
        if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
            failureCode = make_error_code(StorageError::lockNotARegularFile);
            close(descriptor);
            descriptor = -1;
            return;
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            heldByOther = errno == EWOULDBLOCK;
            if (!heldByOther) {
                failureCode = std::error_code(errno, std::generic_category());
            }
            close(descriptor);
            descriptor = -1;
            return;
        }
        if (isStillAt(lockPath, descriptor)) {
            return;
        }
        close(descriptor);
    }
}

FileLock::~FileLock() { release(); }

bool FileLock::held() const { return descriptor >= 0; }

bool FileLock::inUse() const { return heldByOther; }

std::string FileLock::failure() const { return failureCode ? failureCode.message() : ""; }

std::error_code FileLock::error() const { return failureCode; }

void FileLock::release()
{
    if (descriptor < 0) {
        return;
    }
    // Removed while still locked, so nobody can lock the old file after we let go of it.
    unlink(lockPath.c_str());
    close(descriptor);
    descriptor = -1;
}

std::filesystem::path FileLock::lockPathFor(const std::filesystem::path& path)
{
    std::filesystem::path lock = path;
    lock.replace_filename("." + path.filename().string() + ".lock");
    return lock;
}

} // namespace VoxmereStorage
