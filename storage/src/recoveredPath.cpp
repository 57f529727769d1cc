/*
 * Builds the name of a numbered sibling in the same folder, with the extension kept last.
 */
#include <VoxmereStorage/recoveredPath.h>

#include <string>

namespace VoxmereStorage {

std::filesystem::path recoveredPath(const std::filesystem::path& path, int number)
{
    // For castle.json, 1 gives castle.recovered.json and 2 gives castle.recovered-2.json.
    const std::string ending = number > 1 ? ".recovered-" + std::to_string(number) : ".recovered";
    std::filesystem::path recovered = path;
    recovered.replace_filename(path.stem().string() + ending + path.extension().string());
    return recovered;
}

} // namespace VoxmereStorage
