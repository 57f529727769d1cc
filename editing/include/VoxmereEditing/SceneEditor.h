#pragma once

#include <VoxmereHistory/ChangeHistory.h>

#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>
#include <VoxmereScene/SceneFollower.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace VoxmereEditing {

// The scene being edited and its history: every step of editing goes through here, so that each is one
// entry of undo and each follower hears of it once. Nothing else changes the scene.
class SceneEditor {
public:
    explicit SceneEditor(VoxmereScene::Scene scene = {},
                         std::size_t historyBytes = Voxmere::ChangeHistory::defaultByteLimit);

    const VoxmereScene::Scene& scene() const { return editedScene; }

    // Makes each change in turn, giving the cell the change's colour after, or freeing it: the colour
    // before is taken from the scene, and a change that leaves its cell as it is, is dropped. What is left
    // is one step of the history. False, and no follower is told, when nothing changed.
    bool apply(std::vector<VoxmereScene::SceneChange> step);
    // The same for changes of whole models: each that the scene takes is made, and what is left is one step.
    bool applyModels(const std::vector<VoxmereScene::ModelChange>& step);
    // Takes the latest step back, the cubes that it removed returning to their places in the scene's
    // order; false when there is none.
    bool undo();
    // Makes the latest step taken back again; false when there is none.
    bool redo();
    // The changes that the next undo or redo would make; none when it would do nothing, and none of cubes for a
    // step of models.
    std::optional<std::vector<VoxmereScene::SceneChange>> nextUndo() const;
    std::optional<std::vector<VoxmereScene::SceneChange>> nextRedo() const;
    // A step to come named without copying it: its number of changes, and its change, as the undo or redo would
    // make it, when it has only one.
    struct StepOutline {
        std::size_t changes = 0;
        std::optional<VoxmereScene::SceneChange> only;
    };
    // Up to most of the steps that the undos to come would make, the next first; and of the redos'.
    std::vector<StepOutline> undoOutlines(std::size_t most) const;
    std::vector<StepOutline> redoOutlines(std::size_t most) const;
    // The model changes that the next undo or redo would make; none when it changes cubes or does nothing.
    std::optional<std::vector<VoxmereScene::ModelChange>> nextUndoModels() const;
    std::optional<std::vector<VoxmereScene::ModelChange>> nextRedoModels() const;

    // Changes the scene as opened, before any step: the history does not record it and the followers hear it
    // as loading. Loading a scene goes through here.
    void load(const std::vector<VoxmereScene::SceneChange>& changes);
    // Another scene as opened, with a history afresh; the followers hear that it replaced the one before.
    void open(VoxmereScene::Scene scene);

    // Told of every change the scene takes, in this order. Weak, since whoever is told usually owns this editor.
    std::vector<std::weak_ptr<VoxmereScene::SceneFollower>> followers;

private:
    void tell(const std::vector<VoxmereScene::SceneChange>& applied, VoxmereScene::SceneFollower::Taking taking);
    // Makes the changes in turn, telling the followers of those taken.
    std::vector<VoxmereScene::ModelChange> takeModels(const std::vector<VoxmereScene::ModelChange>& changes);

    VoxmereScene::Scene editedScene;
    Voxmere::ChangeHistory history;
};

} // namespace VoxmereEditing
