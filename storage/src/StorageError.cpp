/*
 * Turns the storage enum values into std::error_code values with a category of their own, so they
 * pass through the same returns as errno codes and never compare equal to one, even when the
 * numbers match.
 */
#include <VoxmereStorage/StorageError.h>

#include <string>

namespace VoxmereStorage {

namespace {

    class StorageErrorCategory : public std::error_category {
    public:
        const char* name() const noexcept override { return "storage"; }
        std::string message(int error) const override
        {
            switch (static_cast<StorageError>(error)) {
            case StorageError::notARegularFile:
                return "not a regular file";
            case StorageError::lockNotARegularFile:
                return "its lock file is not a regular file";
            case StorageError::changedByAnotherProgram:
                return "changed by another program";
            case StorageError::noWritePermission:
                return "no write permission";
            case StorageError::moreThanOneLink:
                return "more than one hard link";
            }
            return "unknown storage error";
        }
    };

} // namespace

const std::error_category& storageErrorCategory()
{
    // One instance for the whole program: error codes are equal only if their categories are the
    // same object, so a second instance would break checks such as why ==
    // StorageError::noWritePermission.
    static const StorageErrorCategory category;
    return category;
}

std::error_code make_error_code(StorageError error) { return { static_cast<int>(error), storageErrorCategory() }; }

} // namespace VoxmereStorage
