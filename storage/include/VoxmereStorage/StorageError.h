#pragma once

#include <system_error>

namespace VoxmereStorage {

// Why a file is not written that no errno names.
enum class StorageError {
    notARegularFile = 1,
    lockNotARegularFile,
    changedByAnotherProgram,
    noWritePermission,
    moreThanOneLink,
};

const std::error_category& storageErrorCategory();
std::error_code make_error_code(StorageError error);

} // namespace VoxmereStorage

template <> struct std::is_error_code_enum<VoxmereStorage::StorageError> : std::true_type {
};
