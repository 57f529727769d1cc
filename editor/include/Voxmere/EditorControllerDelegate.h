#pragma once

#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>
#include <VoxmereScene/SceneFollower.h>

#include <memory>
#include <optional>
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
    // The step with the colour each cube it places or repaints is kept in, which the editor gives it instead; a
    // cube's own unless the place the scene is kept in cannot hold it together with the colours before it.
    virtual std::vector<VoxmereScene::SceneChange>
    editorControllerKeptColors(std::shared_ptr<EditorController>, std::vector<VoxmereScene::SceneChange> step)
    {
        return step;
    }
    // What the status line adds about the kept colours; empty when nothing.
    virtual std::string editorControllerColorNote(std::shared_ptr<EditorController>) { return ""; }
    // Where the camera was, as the place the scene is kept in has it (VoxmereFormats::CameraMember's text); none
    // when it keeps none.
    virtual std::optional<std::string> editorControllerKeptCamera(std::shared_ptr<EditorController>)
    {
        return std::nullopt;
    }
    // Where the camera is now, to be kept with the next save of the scene, or, when quitting, at once if it moved.
    virtual void editorControllerKeepCamera(std::shared_ptr<EditorController>, const std::string&, bool) { }
};

} // namespace Voxmere
