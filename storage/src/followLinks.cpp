/*
 * Follows a chain of symbolic links one step at a time to the name at its end, which need not
 * exist.
 */
#include <VoxmereStorage/followLinks.h>

#include <system_error>

namespace VoxmereStorage {

namespace {

    // As the kernel's own limit.
    constexpr int maximumLinks = 40;

} // namespace

std::filesystem::path followLinks(const std::filesystem::path& path)
{
    auto current = path;
    for (int followed = 0; followed < maximumLinks; followed++) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) {
            return current;
        }
        const auto target = std::filesystem::read_symlink(current, error);
        if (error) {
            return current;
        }
        // A relative target counts from the link's own folder: /a/link to ../b/f gives /a/../b/f,
        // not normalised.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    // A loop of links ends here, with a path that is still a link.
    return current;
}

} // namespace VoxmereStorage
