#pragma once

#include <filesystem>

namespace VoxmereStorage {

// The numberth name for a file saved beside one that must be kept as it is: for castle.json the first is
// castle.recovered.json, then castle.recovered-2.json and so on; a name without an extension just gets the
// ending (castle.recovered, castle.recovered-2). Numbers below 1 count as 1.
std::filesystem::path recoveredPath(const std::filesystem::path& path, int number);

} // namespace VoxmereStorage
