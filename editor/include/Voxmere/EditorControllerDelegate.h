#pragma once

#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>
#include <VoxmereScene/SceneFollower.h>

#include <memory>
#include <string>
#include <vector>

namespace Voxmere {

class EditorController;

// Told what becomes of the scene, so that it can be kept somewhere. As a follower of the scene it hears every
// step of the user's (a placement, a removal, an undo or a redo) with the changes as made, in order, and the
// scene, which holds them already; what loading and opening change it was given to read.
class EditorControllerDelegate : public VoxmereScene::SceneFollower {
public:
    // The scene given to the editor has been loaded on its first step; false when it was not taken whole
    // and as written (Voxmere::SceneSerializer::deserialize, or the reading of its file).
    virtual void editorControllerDidLoadScene(std::shared_ptr<EditorController> controller, bool takenAsWritten) = 0;
    void sceneWasReplaced(const VoxmereScene::Scene&) override { }
    // The colour that a cube given this colour now is kept in, which the editor gives it instead; its own
    // unless the place the scene is kept in cannot hold it.
    virtual VoxmereScene::Color editorControllerKeptColor(std::shared_ptr<EditorController>, VoxmereScene::Color color)
    {
        return color;
    }
    // What the status line adds about the kept colours; empty when nothing.
    virtual std::string editorControllerColorNote(std::shared_ptr<EditorController>) { return ""; }
};

} // namespace Voxmere
