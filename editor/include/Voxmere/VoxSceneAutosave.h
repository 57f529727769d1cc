#pragma once

#include <Voxmere/EditorControllerDelegate.h>

#include <VoxmereStorage/SceneFile.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <string>

namespace Voxmere {

// Keeps the editor's scene in a MagicaVoxel .vox file: gives the editor the file's cubes as its scene text,
// and saves every changed scene as .vox. A file that cannot be read whole, or only with cubes left out, is
// never written over: the saves go to a recovered sibling, as for any scene file.
class VoxSceneAutosave : public EditorControllerDelegate {
public:
    explicit VoxSceneAutosave(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile);

    // The file's cubes as scene text; null when there is no file yet or it could not be read. What reading
    // refuses or leaves out is said on standard output.
    std::shared_ptr<std::string> sceneText();

    void editorControllerDidLoadScene(std::shared_ptr<EditorController> controller, bool takenAsWritten) override;
    // More colours than a palette holds are saved as the nearest palette colours; the first save that
    // changes colours, and any later one that changes a different number, says so on standard output.
    void editorControllerDidChangeScene(std::shared_ptr<EditorController> controller,
                                        VostrelCore::Utils::SharedNotNullPointer<std::string> sceneText) override;

    VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile;

private:
    bool readWhole = true;
    std::string lastNote;
};

} // namespace Voxmere
