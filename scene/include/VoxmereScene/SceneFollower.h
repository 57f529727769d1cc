#pragma once

#include <VoxmereScene/ModelChange.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <vector>

namespace VoxmereScene {

// What keeps something made from an edited scene (its drawing, its text, a copy to save, a view of it) hears
// here of each change the scene took, and never changes the scene itself: the editor alone does.
class SceneFollower {
public:
    // What the changes heard are.
    enum class Taking {
        // Part of the scene as opened, before any step: loading its text, cube after cube.
        loading,
        // One step of the user's, or its undo or redo.
        step,
    };

    virtual ~SceneFollower() = default;

    // The scene took these changes, in this order, and is as they left it.
    virtual void sceneDidTake(const Scene& scene, const std::vector<SceneChange>& taken, Taking taking) = 0;
    // The scene took these changes of whole models, in this order, as one step of the user's or its undo or
    // redo. Most followers follow cubes alone, which a model change leaves where they are.
    virtual void sceneDidTakeModels(const Scene&, const std::vector<ModelChange>&) { }
    // The scene is another one, whole: whatever was heard of the one before is gone.
    virtual void sceneWasReplaced(const Scene& scene) = 0;
};

} // namespace VoxmereScene
