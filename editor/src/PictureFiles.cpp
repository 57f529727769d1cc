/*
 * Saves pictures as numbered PNG files beside a base path, without writing over a file that is
 * already there. save() picks a free number, encodes the image and only then writes, asking for
 * further names if the first is lost to another program. `nextNumber` carries the search on from
 * one picture to the next, so numbers already passed are not looked at again.
 */
#include <Voxmere/PictureFiles.h>

#include <Voxmere/Factory.h>

#include <VoxmereStorage/WriteError.h>
#include <VoxmereStorage/writeFileAtomically.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <cerrno>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <sys/stat.h>

namespace Voxmere {

namespace {

    [[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason)
    {
        VostrelCore::Utils::throwRuntimeException("Cannot save the picture " + path.string() + ": " + reason);
    }

    bool isTaken(const std::filesystem::path& path)
    {
        struct stat status;
        // lstat does not follow links, so a dangling link counts as taken too. So does a path that
        // cannot be examined: only a clear "no such file" makes a name free.
        return lstat(path.c_str(), &status) == 0 || errno != ENOENT;
    }

    // The fresh files of the pictures are named for castle.png beside castle-1.png, castle-2.png, ...
    std::filesystem::path besideAll(std::filesystem::path base)
    {
        base += ".png";
        return base;
    }

} // namespace

PictureFiles::PictureFiles(std::filesystem::path base)
    : base(std::move(base))
{
    VoxmereStorage::removeStaleTemporaryFiles(besideAll(this->base));
}

std::filesystem::path PictureFiles::save(std::shared_ptr<VostrelEngine::CommonTraits::Image> image)
{
    const auto first = nextFreeName();
    if (!first) {
        fail(base, "every number is taken");
    }
    // A picture that fails gives its number back.
    const int firstNumber = nextNumber - 1;
    std::string bytes;
    try {
        bytes = Factory::pngBytes(std::move(image), first->string());
    } catch (const std::runtime_error& error) {
        // If castle-3.png could not be made, the next picture tries 3 again instead of leaving a
        // hole in the numbers.
        nextNumber = firstNumber;
        fail(*first, error.what());
    }
    std::optional<std::filesystem::path> saved;
    try {
        // A name another program takes meanwhile is passed over.
        bool firstAsked = false;
        saved = VoxmereStorage::writeNewFileAtomically(besideAll(base), bytes, [&] {
            // The name found above is offered first, since `nextNumber` has already moved past it;
            // later calls search onwards.
            if (!firstAsked) {
                firstAsked = true;
                return first;
            }
            return nextFreeName();
        });
    } catch (const VoxmereStorage::WriteError& error) {
        nextNumber = firstNumber;
        fail(*first, error.error().message());
    }
    if (!saved) {
        fail(base, "every number is taken");
    }
    return *saved;
}

// Names below nextNumber were taken at the last look.
std::optional<std::filesystem::path> PictureFiles::nextFreeName()
{
    // With `nextNumber` at 1 and castle-1.png present, this returns castle-2.png and leaves 3 for
    // the next call. Stopping short of the largest int keeps the increments from overflowing.
    for (; nextNumber < std::numeric_limits<int>::max(); nextNumber++) {
        auto path = base;
        path += "-" + std::to_string(nextNumber) + ".png";
        if (!isTaken(path)) {
            nextNumber++;
            return path;
        }
    }
    return std::nullopt;
}

} // namespace Voxmere
