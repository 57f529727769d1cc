#pragma once

#include <VoxmereScene/SceneChange.h>

#include <vector>

namespace VoxmereEditing {

class SceneEditor;

// Told of every step that changes the scene, an undo and a redo included.
class SceneEditorDelegate {
public:
    virtual ~SceneEditorDelegate() = default;

    // The changes as made, in order, each with the colours the cell had before and has now; the scene
    // already holds them.
    virtual void sceneEditorDidChange(SceneEditor& editor, const std::vector<VoxmereScene::SceneChange>& applied) = 0;
};

} // namespace VoxmereEditing
