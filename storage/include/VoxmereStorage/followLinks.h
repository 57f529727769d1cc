#pragma once

#include <filesystem>

namespace VoxmereStorage {

// Where a chain of symbolic links at path ends, even when nothing is there yet: a relative target is taken
// from its link's folder. The path itself when it is no link; a chain of more than 40 links is left where
// it stands.
std::filesystem::path followLinks(const std::filesystem::path& path);

} // namespace VoxmereStorage
