#pragma once

#include <Voxmere/EditorSettings.h>
#include <Voxmere/SceneAutosave.h>

#include <VoxmereStorage/SceneFile.h>

#include <VoxmereScene/Scene.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace Voxmere {

class EditorController;

// Opens scene files in the editor: the file's scene, read in its format, is the one the editor opens, and
// every change is saved to the file under its rules for never writing over what it cannot keep.
class SceneFileOpener {
public:
    // Settings with which the editor opens the file's scene and saves to the file from then on; the scene is the
    // one of the reading begun for the file, when given.
    static void attach(EditorSettings& settings,
                       VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile,
                       std::shared_ptr<SceneAutosave::Reading> reading = nullptr);
    // In place of the editor's scene, as for a file dropped on the window: the file is looked at first, and
    // only when it holds a scene is the scene being edited saved and its file let go, then the file's scene
    // opened with a history of its own and "Opened PATH" said on the output. So the editor's own file, or the
    // sibling its changes go to, opens again as it is now. A path that holds no scene is refused (for the
    // editor's own file, saying that it is open already), and so is the first try while the scene being edited
    // is not saved (which keeps it in a fallback file); either is said on the error stream, and the editor
    // keeps its scene and goes on saving it. False when refused.
    static bool open(EditorController& editor, const std::filesystem::path& path, std::ostream& output,
                     std::ostream& errors);

private:
    static void hand(EditorSettings& settings, std::shared_ptr<VoxmereStorage::SceneFile> sceneFile,
                     std::shared_ptr<SceneAutosave> autosave, std::optional<VoxmereScene::Scene> scene);
};

} // namespace Voxmere
