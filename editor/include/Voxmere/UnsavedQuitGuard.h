#pragma once

#include <VoxmereStorage/SceneFile.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace Voxmere {

// Holds back the first request to leave (Escape, closing the window) while the newest change could not be
// saved: the scene is written to a fallback file first, and the editor says why and where on the error stream
// and in the status line. The next request leaves.
class UnsavedQuitGuard {
public:
    UnsavedQuitGuard(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile,
                     std::filesystem::path fallbackFolder, std::ostream& errors);

    // Whether this request to leave is held back.
    bool holdsBack();
    // For the status line while the save still fails after a request was held back:
    // "castle.json, not saved: REASON; Escape again quits, the scene is kept in FALLBACK"; empty otherwise.
    std::string warning() const;

    // ${XDG_STATE_HOME:-$HOME/.local/state}/voxmere; without either, voxmere-state in the working folder.
    static std::filesystem::path defaultFallbackFolder();

private:
    VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile;
    std::filesystem::path fallbackFolder;
    std::ostream& errors;
    bool heldBack = false;
    // What the warning says after "not saved: ".
    std::string said;
};

} // namespace Voxmere
