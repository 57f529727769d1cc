/*
 * Applies steps to a scene and keeps them in a history for undo and redo. Scene edits go through
 * change, which alters one cell and reports what really happened, so the history and the delegate
 * hear of real changes only. Both scene and history are up to date before the delegate is told.
 * Loading takes the same path but neither records nor tells.
 */
#include <VoxmereEditing/SceneEditor.h>

#include <algorithm>
#include <utility>

namespace VoxmereEditing {

namespace {

    // Reversed, each change swaps its colours and the list runs backward, as the last change of a
    // cell has to be undone first: none to red, then red to blue becomes blue to red, then red to
    // none.
    std::vector<VoxmereScene::SceneChange> changesOf(const Voxmere::ChangeHistory::Step& step, bool reversed)
    {
        std::vector<VoxmereScene::SceneChange> changes;
        changes.reserve(step.size());
        for (const auto& recorded : step) {
            const auto& [cell, before, after] = recorded.change;
            changes.push_back(reversed ? VoxmereScene::SceneChange { cell, after, before } : recorded.change);
        }
        if (reversed) {
            std::reverse(changes.begin(), changes.end());
        }
        return changes;
    }

} // namespace

SceneEditor::SceneEditor(VoxmereScene::Scene scene, std::size_t historyBytes)
    : editedScene(std::move(scene))
    , history(historyBytes)
{
}

std::optional<Voxmere::RecordedChange> SceneEditor::change(const VoxmereScene::Cell& cell,
                                                           std::optional<VoxmereScene::Color> color,
                                                           std::optional<VoxmereScene::Scene::Order> order)
{
    const VoxmereScene::Cube* cube = editedScene.cubeAt(cell);
    std::optional<VoxmereScene::Color> before;
    if (cube) {
        before = cube->color;
    }
    // Two empty colours are equal, so removing from a free cell ends here as well.
    if (before == color) {
        return std::nullopt;
    }
    Voxmere::RecordedChange made { { cell, before, color }, 0 };
    if (!color) {
        // Read before the cube is removed, while it still has an order; undo needs it to put the
        // cube back in its old place.
        made.order = *editedScene.orderOf(cell);
        editedScene.remove(cell);
    } else if (before) {
        editedScene.repaint(cell, *color);
    } else if (!order || !editedScene.place({ cell, *color }, *order)) {
        // Reached without a wanted order, or when placing the cube at that order failed.
        editedScene.place({ cell, *color });
    }
    return made;
}

bool SceneEditor::apply(std::vector<VoxmereScene::SceneChange> step)
{
    Voxmere::ChangeHistory::Step made;
    made.reserve(step.size());
    for (const auto& wanted : step) {
        // The colour before is taken from the scene and not from the wanted change, and later
        // changes see what earlier ones did.
        if (auto changed = change(wanted.cell, wanted.after)) {
            made.push_back(*changed);
        }
    }
    if (made.empty()) {
        return false;
    }
    history.record(made);
    tell(changesOf(made, false));
    return true;
}

bool SceneEditor::undo()
{
    const auto step = history.undo();
    if (!step) {
        return false;
    }
    std::vector<VoxmereScene::SceneChange> applied;
    applied.reserve(step->size());
    // Backward by iterators: the browser build's C++ library has no reversed views or ranges algorithms.
    for (auto recorded = step->rbegin(); recorded != step->rend(); ++recorded) {
        // Passing the recorded order returns a removed cube to its place among the others, not to
        // the end.
        if (auto changed = change(recorded->change.cell, recorded->change.before, recorded->order)) {
            applied.push_back(changed->change);
        }
    }
    tell(applied);
    return true;
}

bool SceneEditor::redo()
{
    auto step = history.redo();
    if (!step) {
        return false;
    }
    std::vector<VoxmereScene::SceneChange> applied;
    applied.reserve(step->size());
    for (auto& recorded : *step) {
        if (auto changed = change(recorded.change.cell, recorded.change.after)) {
            // A cube that an undo took away and a redo placed again stands elsewhere in the order now.
            recorded.order = changed->order;
            applied.push_back(changed->change);
        }
    }
    // Hands the new orders back to the history, or the next undo would work with outdated ones.
    history.replaceRedone(*step);
    tell(applied);
    return true;
}

std::optional<std::vector<VoxmereScene::SceneChange>> SceneEditor::nextUndo() const
{
    const auto step = history.nextUndo();
    return step ? std::optional(changesOf(*step, true)) : std::nullopt;
}

std::optional<std::vector<VoxmereScene::SceneChange>> SceneEditor::nextRedo() const
{
    const auto step = history.nextRedo();
    return step ? std::optional(changesOf(*step, false)) : std::nullopt;
}

// A cell named more than once ends up with the last colour given for it.
void SceneEditor::load(const std::vector<VoxmereScene::SceneChange>& changes)
{
    for (const auto& wanted : changes) {
        change(wanted.cell, wanted.after);
    }
}

void SceneEditor::tell(const std::vector<VoxmereScene::SceneChange>& applied)
{
    // Locking keeps the delegate alive during the call, and one that is already gone is passed
    // over.
    if (auto told = delegate.lock(); told && !applied.empty()) {
        told->sceneEditorDidChange(*this, applied);
    }
}

} // namespace VoxmereEditing
