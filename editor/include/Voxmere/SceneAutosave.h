#pragma once

#include <Voxmere/EditorControllerDelegate.h>

#include <VoxmereHistory/ChangeHistory.h>

#include <VoxmereStorage/SceneFile.h>

#include <VoxmereScene/Scene.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Voxmere {

// Keeps the editor's scene in its file, in the file's format: the editor's JSON text, or a MagicaVoxel .vox
// file for a .vox path. Reads the file's scene when made; then saves after every change. The file's bytes
// are made on the saving thread from a copy of the scene of its own, which takes each step's changes, so
// that a step costs the editor only as much as its changes. A file that cannot be read whole, or only with
// cubes left out, is never written over: the saves go to a recovered sibling, as for any scene file.
class SceneAutosave : public EditorControllerDelegate {
public:
    // What reading refuses or leaves out is said on standard output.
    explicit SceneAutosave(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile);

    // The file's scene for the editor to open, handed over once; none when there is no file yet, it could not
    // be read or its reading was refused.
    std::optional<VoxmereScene::Scene> takeOpenedScene();
    // The opened scene is the file's, whole and as written.
    bool openedWhole() const { return readWhole; }

    void editorControllerDidLoadScene(std::shared_ptr<EditorController> controller, bool takenAsWritten) override;
    // For a .vox file, more colours than a palette holds are saved as the nearest palette colours; the first
    // save that changes colours, and any later one that changes a different number, says so on standard
    // output.
    void editorControllerDidChangeScene(std::shared_ptr<EditorController> controller, const VoxmereScene::Scene& scene,
                                        const std::vector<VoxmereScene::SceneChange>& applied) override;

    VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile;

private:
    // The copy of the scene that the saves are made from, shared with the saves still waiting.
    struct Saved {
        bool vox = false;
        std::mutex mutex;
        // The changes not yet in the scene, with the place in the order of each placed cube.
        std::vector<RecordedChange> pending;
        // On the saving thread only.
        VoxmereScene::Scene scene;
        std::string lastNote;

        std::string bytes(const std::string& savePath);
    };

    std::optional<VoxmereScene::Scene> read();

    bool readWhole = true;
    std::optional<VoxmereScene::Scene> opened;
    std::shared_ptr<Saved> saved;
};

} // namespace Voxmere
