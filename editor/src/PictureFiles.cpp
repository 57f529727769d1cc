#include <Voxmere/PictureFiles.h>

#include <Voxmere/Factory.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Voxmere {

namespace {

    [[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason)
    {
        VostrelCore::Utils::throwRuntimeException("Cannot save the picture " + path.string() + ": " + reason);
    }

} // namespace

PictureFiles::PictureFiles(std::filesystem::path base)
    : base(std::move(base))
{
}

std::filesystem::path PictureFiles::save(std::shared_ptr<VostrelEngine::CommonTraits::Image> image)
{
    const auto path = reserveFreeName();
    // Written beside it and renamed over the empty reservation, so the name never shows half a picture.
    auto written = path;
    written.replace_filename("." + path.filename().string() + ".tmp-" + std::to_string(getpid()));
    try {
        Factory::savePNG(std::move(image), written.string());
    } catch (const std::runtime_error& error) {
        std::remove(written.c_str());
        std::remove(path.c_str());
        fail(path, error.what());
    }
    if (std::rename(written.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(written.c_str());
        std::remove(path.c_str());
        fail(path, std::strerror(error));
    }
    return path;
}

// Creating the file claims the name: another program that takes it first makes the creation fail.
std::filesystem::path PictureFiles::reserveFreeName()
{
    for (; nextNumber < std::numeric_limits<int>::max(); nextNumber++) {
        auto path = base;
        path += "-" + std::to_string(nextNumber) + ".png";
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            close(descriptor);
            nextNumber++;
            return path;
        }
        if (errno != EEXIST) {
            fail(path, std::strerror(errno));
        }
    }
    fail(base, "every number is taken");
}

} // namespace Voxmere
