#include <Voxmere/SceneAutosave.h>

namespace Voxmere {

SceneAutosave::SceneAutosave(VostrelCore::Utils::SharedNotNullPointer<VoxmereStorage::SceneFile> sceneFile)
    : sceneFile(std::move(sceneFile))
{
}

void SceneAutosave::editorControllerDidLoadScene(std::shared_ptr<EditorController>, bool takenAsWritten)
{
    sceneFile.sharedPointer()->textLoaded(takenAsWritten);
}

void SceneAutosave::editorControllerDidChangeScene(std::shared_ptr<EditorController>,
                                                   VostrelCore::Utils::SharedNotNullPointer<std::string> sceneText)
{
    sceneFile.sharedPointer()->save(*sceneText.sharedPointer());
}

} // namespace Voxmere
