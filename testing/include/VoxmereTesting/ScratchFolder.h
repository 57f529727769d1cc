#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VoxmereTesting {

// A fresh folder of a unique name under the temporary folder, removed with everything in it at the end, so
// that tests running side by side never meet in it. It can be made read-only, or a small file system of its
// own (a full disk), where the machine lets a test mount one.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string name = (std::filesystem::temp_directory_path() / "voxmere-test-XXXXXX").string();
        if (!mkdtemp(name.data())) {
            throw std::runtime_error("no scratch folder in " + std::filesystem::temp_directory_path().string());
        }
        path = name;
    }
    ~ScratchFolder()
    {
        if (mounted) {
            umount2(path.c_str(), MNT_DETACH);
        }
        chmod(path.c_str(), 0700);
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // A tmpfs of that many kilobytes in place of the folder; false when mounting is not allowed here.
    bool mountSmallFileSystem(int kilobytes)
    {
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
        return mounted;
    }

    // False when the folder stays writable (as for root) and no read-only file system can be mounted.
    bool makeReadOnly()
    {
        chmod(path.c_str(), 0555);
        if (!canCreateFiles()) {
            return true;
        }
        chmod(path.c_str(), 0700);
        if (!mounted && !copyIntoReadWriteMount()) {
            return false;
        }
        return mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    std::filesystem::path path;

private:
    bool canCreateFiles()
    {
        const auto probe = path / ".probe";
        const bool created = std::ofstream(probe).good();
        std::filesystem::remove(probe);
        return created;
    }

    // The folder's files move into a tmpfs mounted over it, which can then be made read-only.
    bool copyIntoReadWriteMount()
    {
        const auto keep = path.string() + ".files";
        std::filesystem::create_directory(keep);
        std::filesystem::copy(path, keep, std::filesystem::copy_options::recursive);
        if (!mountSmallFileSystem(1024)) {
            std::filesystem::remove_all(keep);
            return false;
        }
        std::filesystem::copy(keep, path, std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(keep);
        return true;
    }

    bool mounted = false;
};

inline void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The names in the folder.
inline std::set<std::string> listing(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

} // namespace VoxmereTesting
