/*
 * Drives the guard that stops a first request to leave while the newest save has failed. Each case
 * builds a SceneFile whose writer is a lambda that either throws a chosen errno or succeeds, lets
 * it finish, and then asks the guard twice. The guard's answer, its printed message, its warning()
 * text and the fallback copy on disk are all compared with one expected sentence. A second test
 * covers how the default fallback folder is derived from the environment.
 */
#include <Voxmere/UnsavedQuitGuard.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <VoxmereStorage/WriteError.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

using VostrelCore::Utils::Shortcuts::toNotNull;

const std::string scene = "{\"cubes\": [[1,2,3,4,5,6]]}";

TEST(UnsavedQuitGuard, HoldsBackTheFirstRequestToLeaveOnlyWhileTheNewestSaveFails)
{
    const struct {
        const char* name;
        // The errno each write fails with; 0 writes.
        int failure;
        // Whether a scene is handed to save() at all; without one there is nothing to lose and the
        // guard must let go.
        bool saves;
        // Where the fallbacks go, in the scratch folder: a file there makes the folder impossible.
        bool fallbackFolderBlocked;
        // What the guard prints, with FALLBACKS standing for a folder known only at run time.
        // Empty means the request is not held back.
        std::string said;
    } cases[] = {
        { "a failed save", ENOSPC, true, false,
          "Scene not saved: No space left on device; Escape again quits, the scene is kept in "
          "FALLBACKS/castle-1.json\n" },
        { "no fallback either", ENOSPC, true, true,
          "Scene not saved: No space left on device; Escape again quits, the scene is lost: Cannot write "
          "FALLBACKS: Not a directory\n" },
        { "a written save", 0, true, false, "" },
        { "nothing handed over", 0, false, false, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream said;
        VoxmereTesting::ScratchFolder folder;
        const auto fallbacks = folder.path / "state" / "voxmere";
        if (c.fallbackFolderBlocked) {
            // An empty file takes the place of the parent folder, so creating "state/voxmere"
            // fails with "Not a directory".
            VoxmereTesting::writeFile(folder.path / "state", "");
        }
        // A copy for the writer to capture by value, leaving it independent of the table row.
        const int failure = c.failure;
        auto sceneFile = std::make_shared<VoxmereStorage::SceneFile>(
            folder.path / "castle.json",
            [failure](const std::filesystem::path& path, std::string_view) {
                if (failure) {
                    throw VoxmereStorage::WriteError(path, std::error_code(failure, std::generic_category()));
                }
            },
            said, said);
        if (c.saves) {
            sceneFile->save(scene);
        }
        // The guard judges the outcome of the newest save, so the write has to be over before it
        // is asked.
        sceneFile->finish();
        std::ostringstream errors;
        Voxmere::UnsavedQuitGuard guard(toNotNull(sceneFile), fallbacks, errors);

        std::string warned = c.said;
        for (auto at = warned.find("FALLBACKS"); at != std::string::npos; at = warned.find("FALLBACKS")) {
            // 9 is the length of "FALLBACKS".
            warned.replace(at, 9, fallbacks.string());
        }
        EXPECT_EQ(guard.holdsBack(), !warned.empty());
        EXPECT_EQ(errors.str(), warned);
        EXPECT_FALSE(guard.holdsBack()) << "the second request leaves";
        const std::string prefix = "Scene not saved: ";
        // The warning repeats the printed line without its 17-character prefix and its final
        // newline, hence the - 1. The empty case is split off because substr(17) on an empty
        // string throws.
        EXPECT_EQ(guard.warning(),
                  warned.empty()
                      ? ""
                      : "castle.json, not saved: " + warned.substr(prefix.size(), warned.size() - prefix.size() - 1));
        if (c.failure && !c.fallbackFolderBlocked) {
            // The folder did not exist before, so the guard has to create it. The copy ends in a
            // newline that the scene text itself lacks.
            EXPECT_EQ(VoxmereTesting::readFile(fallbacks / "castle-1.json"), scene + "\n");
        }
    }
}

TEST(UnsavedQuitGuard, TheFallbackFolderFollowsXdgStateHome)
{
    const char* kept = std::getenv("XDG_STATE_HOME");
    // Copied at once, since setenv() may invalidate the pointer from getenv(). Afterwards kept
    // only tells whether the variable was set.
    const std::string before = kept ? kept : "";
    setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(Voxmere::UnsavedQuitGuard::defaultFallbackFolder(), "/somewhere/state/voxmere");
    unsetenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // With HOME unset or empty there is no expected path to compare with, so the check is skipped.
    if (home && *home) {
        EXPECT_EQ(Voxmere::UnsavedQuitGuard::defaultFallbackFolder(),
                  std::filesystem::path(home) / ".local" / "state" / "voxmere");
    }
    // A variable that was unset at the start needs no restoring, as unsetenv() has already left it
    // so.
    if (kept) {
        setenv("XDG_STATE_HOME", before.c_str(), 1);
    }
}

} // namespace
