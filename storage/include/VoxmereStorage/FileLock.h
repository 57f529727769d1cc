#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace VoxmereStorage {

// An advisory lock that tells other editors a file is being edited. It is held on a hidden file beside it
// (".castle.json.lock" for castle.json), not on the file itself, since every save replaces that file with a
// new one. The lock goes with the process, however it ends; a clean release also removes the lock file. A
// lock path that holds anything but a regular file (a link, a named pipe) is refused at once.
class FileLock {
public:
    // Tries once, without waiting.
    explicit FileLock(const std::filesystem::path& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const;
    // Another process holds the lock.
    bool inUse() const;
    // Why the lock could not be taken when it is neither held nor in use, such as a folder that is missing
    // or read-only; empty otherwise.
    std::string failure() const;
    std::error_code error() const;
    void release();

    static std::filesystem::path lockPathFor(const std::filesystem::path& path);

private:
    std::filesystem::path lockPath;
    int descriptor = -1;
    bool heldByOther = false;
    std::error_code failureCode;
};

} // namespace VoxmereStorage
