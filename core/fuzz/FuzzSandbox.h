#pragma once

// For fuzz targets whose readers open files named in their input: the run moves into a fresh temporary
// folder, so a relative name can only reach what the target put there. libFuzzer reads its command line
// after LLVMFuzzerInitialize, so the relative paths on it are made absolute before leaving the folder it
// was started in; findings land there too, not in the folder that is removed at exit.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace VostrelFuzz {

inline std::filesystem::path& sandboxFolder()
{
    static std::filesystem::path folder;
    return folder;
}

inline void removeSandbox()
{
    std::error_code ignored;
    std::filesystem::remove_all(sandboxFolder(), ignored);
}

// Call from LLVMFuzzerInitialize with its arguments; returns the new working folder.
inline std::filesystem::path enterSandbox(int* argc, char*** argv)
{
    const auto origin = std::filesystem::current_path();
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;

    bool artifactPrefixGiven = false;
    for (int index = 0; index < *argc; index++) {
        std::string argument = (*argv)[index];
        if (index == 0) {
            arguments.push_back(argument);
            continue;
        }
        if (argument.starts_with("-")) {
            for (std::string_view flag : { "-artifact_prefix=", "-exact_artifact_path=", "-dict=" }) {
                if (argument.starts_with(flag)) {
                    artifactPrefixGiven = artifactPrefixGiven || flag == "-artifact_prefix=";
                    argument = std::string(flag) + (origin / argument.substr(flag.size())).string();
                }
            }
            arguments.push_back(argument);
        } else {
            arguments.push_back((origin / argument).string());
        }
    }
    if (!artifactPrefixGiven) {
        arguments.push_back("-artifact_prefix=" + (origin / "").string());
    }
    for (auto& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = pointers.data();

    std::string folder = (std::filesystem::temp_directory_path() / "voxmere-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::abort();
    }
    sandboxFolder() = folder;
    std::atexit(removeSandbox);
    std::filesystem::current_path(folder);
    return folder;
}

} // namespace VostrelFuzz
