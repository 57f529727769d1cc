#include <VoxmereStorage/FileLock.h>

#include <emscripten.h>

namespace VoxmereStorage {

// In a web page the lock is the page's, held for the file across the browser's tabs (Web Locks): a second tab
// on the same scene finds it in use. The page answers at once, from what the browser told it when it started.
FileLock::FileLock(const std::filesystem::path& path)
    : lockPath(path)
{
    const int held = EM_ASM_INT({ return Module.takeLock ? Module.takeLock(UTF8ToString($0)) : 1; }, path.c_str());
    heldByOther = held == 0;
    descriptor = held;
}

FileLock::~FileLock() { release(); }

bool FileLock::held() const { return descriptor > 0; }

bool FileLock::inUse() const { return heldByOther; }

std::string FileLock::failure() const { return ""; }

std::error_code FileLock::error() const { return failureCode; }

void FileLock::release()
{
    if (descriptor <= 0) {
        return;
    }
    EM_ASM(
        {
            if (Module.releaseLock) {
                Module.releaseLock(UTF8ToString($0));
            }
        },
        lockPath.c_str());
    descriptor = 0;
}

std::filesystem::path FileLock::lockPathFor(const std::filesystem::path& path)
{
    std::filesystem::path lock = path;
    lock.replace_filename("." + path.filename().string() + ".lock");
    return lock;
}

} // namespace VoxmereStorage
