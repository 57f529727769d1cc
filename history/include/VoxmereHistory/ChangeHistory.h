#pragma once

#include <VoxmereScene/ModelChange.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace Voxmere {

// One change as the history keeps it: for a removal, also where the cube stood in the scene's order, so
// that taking the removal back puts the cube where it stood.
using RecordedChange = VoxmereScene::Scene::Taken;

// The steps made to a scene, each a list of changes taken back and made again as one, for undo and redo.
// It keeps the latest steps that fit in `byteLimit` bytes of changes: recording past that forgets the
// oldest steps, but never the newest, which is kept whole however large it is. Recording after an undo
// drops the steps that could have been made again. A step changes cubes or whole models, never both: undo and
// redo hand out a model step's changes through modelsOfNextUndo and modelsOfNextRedo, and an empty step of cubes.
class ChangeHistory {
public:
    using Step = std::vector<RecordedChange>;
    using ModelStep = std::vector<VoxmereScene::ModelChange>;

    // 100,000 changes.
    static constexpr std::size_t defaultByteLimit = 3200000;

    explicit ChangeHistory(std::size_t byteLimit = defaultByteLimit);

    // An empty step is not recorded.
    void record(const Step& step);
    void record(const ModelStep& step);
    // The step to take back, or none when every kept step has been taken back.
    std::optional<Step> undo();
    // The step to make again, or none when nothing has been taken back since the last record.
    std::optional<Step> redo();
    // The step that the last redo handed out, as it was made again this time: the same changes, where the
    // orders of the removed cubes may differ.
    void replaceRedone(const Step& step);
    // What the next undo or redo would hand out, without moving.
    std::optional<Step> nextUndo() const;
    std::optional<Step> nextRedo() const;
    // The model changes of the step that the next undo or redo would hand out; none for a step of cubes.
    std::optional<ModelStep> modelsOfNextUndo() const;
    std::optional<ModelStep> modelsOfNextRedo() const;

    // A step named without copying it: its number of changes, and its change when it has only one.
    struct Outline {
        std::size_t changes = 0;
        std::optional<RecordedChange> only;
    };
    // Up to most of the steps that the undos to come would hand out, the next first; and of the redos'.
    std::vector<Outline> undoOutlines(std::size_t most) const;
    std::vector<Outline> redoOutlines(std::size_t most) const;

    std::size_t undoableCount() const;
    std::size_t redoableCount() const;
    // Bytes of the kept changes.
    std::size_t storageBytes() const;
    // The most bytes of changes kept, as made.
    std::size_t limit() const { return byteLimit; }

private:
    // A change laid out flat, so that the mark of a step's start fits where the change would leave padding.
    struct Entry {
        Entry(const RecordedChange& recorded, bool startsStep);

        VoxmereScene::SceneChange change() const { return { cell, before, after, model }; }
        void setChange(const VoxmereScene::SceneChange& change);

        VoxmereScene::Cell cell;
        std::optional<VoxmereScene::Color> before;
        std::optional<VoxmereScene::Color> after;
        VoxmereScene::ModelId model;
        bool startsStep;
        // A step of models, one entry alone, whose order is the number of its changes in modelSteps.
        bool holdsModels = false;
        VoxmereScene::Scene::Order order;
    };
    static_assert(sizeof(Entry) <= 32, "a change should stay a few bytes");

    // The first of the step that ends at `end`.
    std::size_t stepStartBefore(std::size_t end) const;
    // One past the last of the step that starts at `start`.
    std::size_t stepEndAfter(std::size_t start) const;
    Outline outlineOf(std::size_t start, std::size_t end) const;
    Step stepOf(std::size_t start, std::size_t end) const;
    std::optional<ModelStep> modelsOf(std::size_t start) const;
    // Forgets the steps taken back, before a new one is recorded.
    void dropUndone();
    void recorded();
    void forgetOldest();

    std::size_t byteLimit;
    std::deque<Entry> entries;
    // The entries before this are in the scene; the rest have been taken back.
    std::size_t appliedEnd = 0;
    std::size_t undoableSteps = 0;
    std::size_t redoableSteps = 0;
    // The changes of the model steps kept, oldest first; the first is number firstModelStep.
    std::deque<ModelStep> modelSteps;
    VoxmereScene::Scene::Order firstModelStep = 0;
    std::size_t modelChanges = 0;
};

} // namespace Voxmere
