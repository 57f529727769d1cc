#include <VoxmereStorage/readRegularFile.h>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace VoxmereStorage {

int readAvailable(int descriptor, std::string& text, std::size_t limit)
{
    std::size_t length = 0;
    int error = 0;
    while (length < limit) {
        if (length == text.size()) {
            text.resize(std::min(limit, text.size() * 2 + 4096));
        }
        const ssize_t count = read(descriptor, text.data() + length, text.size() - length);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            error = count < 0 && errno != EAGAIN ? errno : 0;
            break;
        }
        length += static_cast<std::size_t>(count);
    }
    text.resize(length);
    return error;
}

int readRegularFile(const std::filesystem::path& path, std::string& text, struct stat& status, std::size_t limit)
{
    std::string().swap(text);
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    int error = fstat(descriptor, &status) != 0 ? errno : 0;
    if (!error && !S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    }
    if (!error && static_cast<std::uintmax_t>(status.st_size) > limit) {
        error = EFBIG;
    }
    if (!error) {
        // One byte past the limit tells a file that grew beyond it while it was read.
        text.resize(static_cast<std::size_t>(status.st_size));
        error = readAvailable(descriptor, text, limit == std::string::npos ? limit : limit + 1);
        if (!error && text.size() > limit) {
            error = EFBIG;
        }
        if (error) {
            std::string().swap(text);
        }
    }
    close(descriptor);
    return error;
}

std::string screenRegularFile(const std::filesystem::path& path, const FileScreen& screen)
{
    if (!screen) {
        return "";
    }
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return "";
    }
    struct stat status;
    std::string start;
    std::string refusal;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)
        && readAvailable(descriptor, start, screenedLength) == 0) {
        refusal = screen(static_cast<std::uintmax_t>(status.st_size), start);
    }
    close(descriptor);
    return refusal;
}

} // namespace VoxmereStorage
