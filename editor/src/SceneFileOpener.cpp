#include <Voxmere/SceneFileOpener.h>

#include <Voxmere/EditorController.h>
#include <Voxmere/PictureFiles.h>

#include <VoxmereFormats/SceneFormat.h>

#include <system_error>
#include <utility>

namespace Voxmere {

using VostrelCore::Utils::Shortcuts::toNotNull;

void SceneFileOpener::attach(EditorSettings& settings,
                             VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile,
                             std::shared_ptr<SceneAutosave::Reading> reading)
{
    // `reading` may be null; the autosave then begins a reading of its own.
    auto autosave = std::make_shared<SceneAutosave>(sceneFile, std::move(reading));
    auto scene = autosave->takeOpenedScene();
    hand(settings, sceneFile.sharedPointer(), std::move(autosave), std::move(scene));
}

bool SceneFileOpener::open(EditorController& editor, const std::filesystem::path& path, std::ostream& output,
                           std::ostream& errors)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        errors << "Cannot open " << path.string() << ": not a file" << std::endl;
        return false;
    }
    if (editor.quitGuardInUse() && editor.quitGuardInUse()->holdsBack()) {
        errors << "Cannot open " << path.string() << " yet: the scene is not saved" << std::endl;
        return false;
    }
    const auto current = editor.sceneFileInUse();
    // The editor's own file, or the sibling its changes go to: the lock on it is this editor's.
    const bool own = current
                     && (std::filesystem::equivalent(current->path(), path, error)
                         || std::filesystem::equivalent(current->savePath(), path, error));
    // Looked at before anything is let go, so that a refused drop leaves the editor saving as it did.
    auto held = SceneAutosave::readHeldScene(path);
    if (!held) {
        errors << "Cannot open " << path.string()
               << (own ? ": it is open already, and holds no scene now; the scene being edited stays, saved as before"
                       : ": no scene in it")
               << std::endl;
        return false;
    }
    // Let go first: its lock, on this very file perhaps, would make the file look in use by another editor. A
    // file emptied since it was looked at opens as it would from the command line, kept as it is.
    if (current) {
        current->finish();
    }
    auto sceneFile = SceneAutosave::openFile(path);
    auto autosave = std::make_shared<SceneAutosave>(toNotNull(sceneFile), std::move(held));
    auto scene = autosave->takeOpenedScene();
    EditorSettings opened;
    hand(opened, sceneFile, std::move(autosave), std::move(scene));
    editor.reopenScene(std::move(opened));
    output << "Opened " << sceneFile->path().string() << std::endl;
    return true;
}

void SceneFileOpener::hand(EditorSettings& settings, std::shared_ptr<VoxmereStorage::SceneFile> sceneFile,
                           std::shared_ptr<SceneAutosave> autosave, std::optional<VoxmereScene::Scene> scene)
{
    settings.openedScene = std::move(scene);
    // Has to be read before `autosave` is moved into the delegate on the next line.
    settings.openedSceneWhole = autosave->openedWhole();
    settings.delegate = std::move(autosave);
    const VoxmereFormats::SceneFormat* format = VoxmereFormats::SceneFormat::of(sceneFile->path());
    // A path with no known format gets pictures too; only .vox files are left without them here.
    if (!format || format->extension != ".vox") {
        // Pictures of the scene go next to its file: castle-1.png beside castle.json.
        const auto& path = sceneFile->path();
        settings.pictureFiles = std::make_shared<PictureFiles>(path.parent_path() / path.stem());
    }
    settings.sceneFile = std::move(sceneFile);
}

} // namespace Voxmere
