/*
 * Finds shipped files relative to the program's location; the empty path that runningProgram gives
 * on failure limits findDataFile to the name as given.
 */
#include "findDataFile.h"

#include <system_error>

std::string findDataFile(const std::string& name, const std::filesystem::path& program)
{
    std::error_code error;
    if (std::filesystem::exists(name, error) || program.empty()) {
        return name;
    }
    const auto folder = program.parent_path();
    for (const auto& candidate : { folder / ".." / "share" / "voxmere" / name, folder / name }) {
        if (std::filesystem::exists(candidate, error)) {
            // For a program /opt/v/bin/editor, /opt/v/bin/../share/voxmere/a becomes
            // /opt/v/share/voxmere/a.
            return candidate.lexically_normal().string();
        }
    }
    return name;
}

std::filesystem::path runningProgram()
{
    std::error_code error;
    auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}
