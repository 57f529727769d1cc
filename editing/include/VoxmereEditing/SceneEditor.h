#pragma once

#include <VoxmereEditing/SceneEditorDelegate.h>

#include <VoxmereHistory/ChangeHistory.h>

#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace VoxmereEditing {

// The scene being edited and its history: every step of editing goes through here, so that each is one
// entry of undo and the delegate hears of it once.
class SceneEditor {
public:
    explicit SceneEditor(VoxmereScene::Scene scene = {},
                         std::size_t historyBytes = Voxmere::ChangeHistory::defaultByteLimit);

    const VoxmereScene::Scene& scene() const { return editedScene; }

    // Makes each change in turn, giving the cell the change's colour after, or freeing it: the colour
    // before is taken from the scene, and a change that leaves its cell as it is, is dropped. What is left
    // is one step of the history. False, and the delegate is not told, when nothing changed.
    bool apply(std::vector<VoxmereScene::SceneChange> step);
    // Takes the latest step back, the cubes that it removed returning to their places in the scene's
    // order; false when there is none.
    bool undo();
    // Makes the latest step taken back again; false when there is none.
    bool redo();
    // The changes that the next undo or redo would make; none when it would do nothing.
    std::optional<std::vector<VoxmereScene::SceneChange>> nextUndo() const;
    std::optional<std::vector<VoxmereScene::SceneChange>> nextRedo() const;

    // Changes the scene as opened, before any step: the history does not record it and the delegate is not
    // told. Loading a scene goes through here.
    void load(const std::vector<VoxmereScene::SceneChange>& changes);

    // Weak, since whoever is told usually owns this editor.
    std::weak_ptr<SceneEditorDelegate> delegate;

private:
    // Gives the cell the colour, or frees it, and says what changed; a removal keeps the cube's order.
    std::optional<Voxmere::RecordedChange> change(const VoxmereScene::Cell& cell,
                                                  std::optional<VoxmereScene::Color> color,
                                                  std::optional<VoxmereScene::Scene::Order> order = std::nullopt);
    void tell(const std::vector<VoxmereScene::SceneChange>& applied);

    VoxmereScene::Scene editedScene;
    Voxmere::ChangeHistory history;
};

} // namespace VoxmereEditing
