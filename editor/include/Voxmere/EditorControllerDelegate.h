#pragma once

#include <VostrelCore/SharedNotNullPointer.h>

#include <memory>
#include <string>

namespace Voxmere {

class EditorController;

// Told what becomes of the scene, so that it can be kept somewhere.
class EditorControllerDelegate {
public:
    virtual ~EditorControllerDelegate() = default;

    // The scene text given to the editor has been loaded on its first step; false when it was not taken
    // whole and as written (Voxmere::SceneSerializer::deserialize).
    virtual void editorControllerDidLoadScene(std::shared_ptr<EditorController> controller, bool takenAsWritten) = 0;
    // After every placement or removal by the user; the text is the whole scene as the serializer writes it.
    virtual void editorControllerDidChangeScene(std::shared_ptr<EditorController> controller,
                                                VostrelCore::Utils::SharedNotNullPointer<std::string> sceneText)
        = 0;
};

} // namespace Voxmere
