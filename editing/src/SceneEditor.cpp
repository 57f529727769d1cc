#include <VoxmereEditing/SceneEditor.h>

#include <algorithm>
#include <utility>

namespace VoxmereEditing {

namespace {

    std::vector<VoxmereScene::SceneChange> changesOf(const Voxmere::ChangeHistory::Step& step, bool reversed)
    {
        std::vector<VoxmereScene::SceneChange> changes;
        changes.reserve(step.size());
        for (const auto& recorded : step) {
            const auto& [cell, before, after, model] = recorded.change;
            changes.push_back(reversed ? VoxmereScene::SceneChange { cell, after, before, model } : recorded.change);
        }
        if (reversed) {
            std::reverse(changes.begin(), changes.end());
        }
        return changes;
    }

    std::vector<SceneEditor::StepOutline> outlinesOf(const std::vector<Voxmere::ChangeHistory::Outline>& outlines,
                                                     bool reversed)
    {
        std::vector<SceneEditor::StepOutline> steps;
        steps.reserve(outlines.size());
        for (const auto& outline : outlines) {
            steps.push_back({ outline.changes, outline.only
                                                   ? std::optional(changesOf({ *outline.only }, reversed).front())
                                                   : std::nullopt });
        }
        return steps;
    }

} // namespace

SceneEditor::SceneEditor(VoxmereScene::Scene scene, std::size_t historyBytes)
    : editedScene(std::move(scene))
    , history(historyBytes)
{
}

bool SceneEditor::apply(std::vector<VoxmereScene::SceneChange> step)
{
    Voxmere::ChangeHistory::Step made;
    made.reserve(step.size());
    for (const auto& wanted : step) {
        if (auto changed = editedScene.take(wanted)) {
            made.push_back(*changed);
        }
    }
    if (made.empty()) {
        return false;
    }
    history.record(made);
    tell(changesOf(made, false), VoxmereScene::SceneFollower::Taking::step);
    return true;
}

bool SceneEditor::applyModels(const std::vector<VoxmereScene::ModelChange>& step)
{
    const auto made = takeModels(step);
    history.record(made);
    return !made.empty();
}

std::vector<VoxmereScene::ModelChange> SceneEditor::takeModels(const std::vector<VoxmereScene::ModelChange>& changes)
{
    std::vector<VoxmereScene::ModelChange> made;
    for (const auto& wanted : changes) {
        if (auto changed = editedScene.take(wanted)) {
            made.push_back(*changed);
        }
    }
    if (!made.empty()) {
        for (const auto& follower : followers) {
            if (auto told = follower.lock()) {
                told->sceneDidTakeModels(editedScene, made);
            }
        }
    }
    return made;
}

bool SceneEditor::undo()
{
    if (const auto models = nextUndoModels()) {
        history.undo();
        takeModels(*models);
        return true;
    }
    const auto step = history.undo();
    if (!step) {
        return false;
    }
    std::vector<VoxmereScene::SceneChange> applied;
    applied.reserve(step->size());
    // Backward by iterators: the browser build's C++ library has no reversed views or ranges algorithms.
    for (auto recorded = step->rbegin(); recorded != step->rend(); ++recorded) {
        const auto& [cell, before, after, model] = recorded->change;
        if (auto changed = editedScene.take({ cell, after, before, model }, recorded->order)) {
            applied.push_back(changed->change);
        }
    }
    tell(applied, VoxmereScene::SceneFollower::Taking::step);
    return true;
}

bool SceneEditor::redo()
{
    if (const auto models = history.modelsOfNextRedo()) {
        history.redo();
        takeModels(*models);
        return true;
    }
    auto step = history.redo();
    if (!step) {
        return false;
    }
    std::vector<VoxmereScene::SceneChange> applied;
    applied.reserve(step->size());
    for (auto& recorded : *step) {
        if (auto changed = editedScene.take(recorded.change)) {
            // A cube that an undo took away and a redo placed again stands elsewhere in the order now.
            recorded.order = changed->order;
            applied.push_back(changed->change);
        }
    }
    history.replaceRedone(*step);
    tell(applied, VoxmereScene::SceneFollower::Taking::step);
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

std::vector<SceneEditor::StepOutline> SceneEditor::undoOutlines(std::size_t most) const
{
    return outlinesOf(history.undoOutlines(most), true);
}

std::vector<SceneEditor::StepOutline> SceneEditor::redoOutlines(std::size_t most) const
{
    return outlinesOf(history.redoOutlines(most), false);
}

std::optional<std::vector<VoxmereScene::ModelChange>> SceneEditor::nextUndoModels() const
{
    auto models = history.modelsOfNextUndo();
    if (models) {
        std::reverse(models->begin(), models->end());
        for (auto& change : *models) {
            change = change.reversed();
        }
    }
    return models;
}

std::optional<std::vector<VoxmereScene::ModelChange>> SceneEditor::nextRedoModels() const
{
    return history.modelsOfNextRedo();
}

void SceneEditor::load(const std::vector<VoxmereScene::SceneChange>& changes)
{
    std::vector<VoxmereScene::SceneChange> loaded;
    loaded.reserve(changes.size());
    for (const auto& wanted : changes) {
        if (auto taken = editedScene.take(wanted)) {
            loaded.push_back(taken->change);
        }
    }
    tell(loaded, VoxmereScene::SceneFollower::Taking::loading);
}

void SceneEditor::open(VoxmereScene::Scene scene)
{
    editedScene = std::move(scene);
    history = Voxmere::ChangeHistory(history.limit());
    for (const auto& follower : followers) {
        if (auto told = follower.lock()) {
            told->sceneWasReplaced(editedScene);
        }
    }
}

void SceneEditor::tell(const std::vector<VoxmereScene::SceneChange>& applied,
                       VoxmereScene::SceneFollower::Taking taking)
{
    if (applied.empty()) {
        return;
    }
    for (const auto& follower : followers) {
        if (auto told = follower.lock()) {
            told->sceneDidTake(editedScene, applied, taking);
        }
    }
}

} // namespace VoxmereEditing
