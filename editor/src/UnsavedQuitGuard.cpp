/*
 * Holds back a quit once when the scene's last save has failed, and keeps the scene in a fallback
 * folder meanwhile. holdsBack() does the work and composes the message, which warning() repeats
 * for as long as the failure lasts. `heldBack` is not reset here, so one guard stops at most one
 * quit.
 */
#include <Voxmere/UnsavedQuitGuard.h>

#include <VoxmereStorage/WriteError.h>

#include <cstdlib>
#include <utility>

namespace Voxmere {

UnsavedQuitGuard::UnsavedQuitGuard(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile,
                                   std::filesystem::path fallbackFolder, std::ostream& errors)
    : sceneFile(std::move(sceneFile))
    , fallbackFolder(std::move(fallbackFolder))
    , errors(errors)
{
}

bool UnsavedQuitGuard::holdsBack()
{
    const auto file = sceneFile.sharedPointer();
    const auto state = file->saveState();
    if (heldBack || state.stage != VoxmereStorage::SceneFile::SaveState::Stage::failed) {
        return false;
    }
    std::string kept;
    try {
        const auto fallback = file->keepInFallback(fallbackFolder);
        if (!fallback) {
            // Nothing of this session is unsaved: the file holds what it held.
            return false;
        }
        kept = "the scene is kept in " + fallback->string();
    } catch (const VoxmereStorage::WriteError& error) {
        // A failed fallback holds the quit back as well, so the user learns of the loss before
        // leaving.
        kept = "the scene is lost: " + std::string(error.what());
    }
    heldBack = true;
    said = state.failure + "; Escape again quits, " + kept;
    errors << "Scene not saved: " << said << std::endl;
    return true;
}

std::string UnsavedQuitGuard::warning() const
{
    const auto file = sceneFile.sharedPointer();
    // A later save that succeeds silences the warning, though `heldBack` stays set.
    if (!heldBack || file->saveState().stage != VoxmereStorage::SceneFile::SaveState::Stage::failed) {
        return "";
    }
    return file->savePath().filename().string() + ", not saved: " + said;
}

std::filesystem::path UnsavedQuitGuard::defaultFallbackFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    // A variable set to an empty string counts as unset. With HOME=/home/me and no XDG_STATE_HOME
    // the folder is /home/me/.local/state/voxmere.
    if (state && *state) {
        return std::filesystem::path(state) / "voxmere";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return std::filesystem::path(home) / ".local" / "state" / "voxmere";
    }
    return std::filesystem::current_path() / "voxmere-state";
}

} // namespace Voxmere
