#pragma once

#include <Voxmere/EditorControllerDelegate.h>

#include <VoxmereStorage/SceneFile.h>

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <string>

namespace Voxmere {

// Keeps the editor's scene in its file: hands the outcome of the load and every changed scene to it.
class SceneAutosave : public EditorControllerDelegate {
public:
    explicit SceneAutosave(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile);

    void editorControllerDidLoadScene(std::shared_ptr<EditorController> controller, bool takenAsWritten) override;
    void editorControllerDidChangeScene(std::shared_ptr<EditorController> controller,
                                        VostrelCore::Utils::SharedNotNullPointer<std::string> sceneText) override;

    VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile;
};

} // namespace Voxmere
