/*
 * Carries the path and error code of a failed write together with a ready message.
 */
#include <VoxmereStorage/WriteError.h>

#include <utility>

namespace VoxmereStorage {

// The base class is initialised first, so the message reads path before it is moved from.
WriteError::WriteError(std::filesystem::path path, std::error_code error)
    : std::runtime_error("Cannot write " + path.string() + ": " + error.message())
    , writtenPath(std::move(path))
    , errorCode(error)
{
}

const std::filesystem::path& WriteError::path() const { return writtenPath; }

std::error_code WriteError::error() const { return errorCode; }

} // namespace VoxmereStorage
