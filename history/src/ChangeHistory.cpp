#include <VoxmereHistory/ChangeHistory.h>

#include <VostrelCore/ThrowRuntimeException.h>

namespace Voxmere {

ChangeHistory::Entry::Entry(const RecordedChange& recorded, bool startsStep)
    : startsStep(startsStep)
    , order(recorded.order)
{
    setChange(recorded.change);
}

void ChangeHistory::Entry::setChange(const VoxmereScene::SceneChange& change)
{
    cell = change.cell;
    before = change.before;
    after = change.after;
    model = change.model;
}

ChangeHistory::ChangeHistory(std::size_t byteLimit)
    : byteLimit(byteLimit)
{
    if (byteLimit < sizeof(Entry)) {
        VostrelCore::Utils::throwRuntimeException("ChangeHistory: the limit must hold at least one change");
    }
}

void ChangeHistory::record(const Step& step)
{
    if (step.empty()) {
        return;
    }
    dropUndone();
    bool first = true;
    for (const RecordedChange& recorded : step) {
        entries.emplace_back(recorded, first);
        first = false;
    }
    recorded();
}

void ChangeHistory::record(const ModelStep& step)
{
    if (step.empty()) {
        return;
    }
    dropUndone();
    Entry& entry = entries.emplace_back(RecordedChange { {}, firstModelStep + modelSteps.size() }, true);
    entry.holdsModels = true;
    modelSteps.push_back(step);
    modelChanges += step.size();
    recorded();
}

void ChangeHistory::dropUndone()
{
    for (std::size_t index = appliedEnd; index < entries.size(); index++) {
        if (entries[index].holdsModels) {
            modelChanges -= modelSteps.back().size();
            modelSteps.pop_back();
        }
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(appliedEnd), entries.end());
    redoableSteps = 0;
}

void ChangeHistory::recorded()
{
    appliedEnd = entries.size();
    undoableSteps++;
    while (undoableSteps > 1 && storageBytes() > byteLimit) {
        forgetOldest();
    }
}

void ChangeHistory::forgetOldest()
{
    if (entries.front().holdsModels) {
        modelChanges -= modelSteps.front().size();
        modelSteps.pop_front();
        firstModelStep++;
    }
    const std::size_t end = stepEndAfter(0);
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(end));
    appliedEnd -= end;
    undoableSteps--;
}

std::optional<ChangeHistory::Step> ChangeHistory::undo()
{
    auto step = nextUndo();
    if (step) {
        appliedEnd = stepStartBefore(appliedEnd);
        undoableSteps--;
        redoableSteps++;
    }
    return step;
}

std::optional<ChangeHistory::Step> ChangeHistory::redo()
{
    auto step = nextRedo();
    if (step) {
        appliedEnd = stepEndAfter(appliedEnd);
        undoableSteps++;
        redoableSteps--;
    }
    return step;
}

void ChangeHistory::replaceRedone(const Step& step)
{
    const std::size_t start = appliedEnd == 0 ? 0 : stepStartBefore(appliedEnd);
    if (undoableSteps == 0 || appliedEnd - start != step.size()) {
        VostrelCore::Utils::throwRuntimeException("ChangeHistory: the step does not match the one redone");
    }
    for (std::size_t index = 0; index < step.size(); index++) {
        entries[start + index].setChange(step[index].change);
        entries[start + index].order = step[index].order;
    }
}

std::optional<ChangeHistory::Step> ChangeHistory::nextUndo() const
{
    if (undoableSteps == 0) {
        return std::nullopt;
    }
    return stepOf(stepStartBefore(appliedEnd), appliedEnd);
}

std::optional<ChangeHistory::Step> ChangeHistory::nextRedo() const
{
    if (redoableSteps == 0) {
        return std::nullopt;
    }
    return stepOf(appliedEnd, stepEndAfter(appliedEnd));
}

std::vector<ChangeHistory::Outline> ChangeHistory::undoOutlines(std::size_t most) const
{
    std::vector<Outline> outlines;
    std::size_t end = appliedEnd;
    for (std::size_t step = 0; step < std::min(most, undoableSteps); step++) {
        const std::size_t start = stepStartBefore(end);
        outlines.push_back(outlineOf(start, end));
        end = start;
    }
    return outlines;
}

std::vector<ChangeHistory::Outline> ChangeHistory::redoOutlines(std::size_t most) const
{
    std::vector<Outline> outlines;
    std::size_t start = appliedEnd;
    for (std::size_t step = 0; step < std::min(most, redoableSteps); step++) {
        const std::size_t end = stepEndAfter(start);
        outlines.push_back(outlineOf(start, end));
        start = end;
    }
    return outlines;
}

ChangeHistory::Outline ChangeHistory::outlineOf(std::size_t start, std::size_t end) const
{
    // A step of models changes no cube.
    if (entries[start].holdsModels) {
        return {};
    }
    Outline outline { end - start, std::nullopt };
    if (end - start == 1) {
        outline.only = RecordedChange { entries[start].change(), entries[start].order };
    }
    return outline;
}

std::size_t ChangeHistory::undoableCount() const { return undoableSteps; }
std::size_t ChangeHistory::redoableCount() const { return redoableSteps; }
std::size_t ChangeHistory::storageBytes() const
{
    return entries.size() * sizeof(Entry) + modelChanges * sizeof(VoxmereScene::ModelChange);
}

std::optional<ChangeHistory::ModelStep> ChangeHistory::modelsOfNextUndo() const
{
    return undoableSteps == 0 ? std::nullopt : modelsOf(stepStartBefore(appliedEnd));
}

std::optional<ChangeHistory::ModelStep> ChangeHistory::modelsOfNextRedo() const
{
    return redoableSteps == 0 ? std::nullopt : modelsOf(appliedEnd);
}

std::optional<ChangeHistory::ModelStep> ChangeHistory::modelsOf(std::size_t start) const
{
    const Entry& entry = entries[start];
    if (!entry.holdsModels) {
        return std::nullopt;
    }
    return modelSteps[static_cast<std::size_t>(entry.order - firstModelStep)];
}

// Needs end above 0. The search stops at the latest at entry 0, which starts a step because whole
// steps are removed from the front.
std::size_t ChangeHistory::stepStartBefore(std::size_t end) const
{
    std::size_t start = end - 1;
    while (!entries[start].startsStep) {
        start--;
    }
    return start;
}

std::size_t ChangeHistory::stepEndAfter(std::size_t start) const
{
    std::size_t end = start + 1;
    while (end < entries.size() && !entries[end].startsStep) {
        end++;
    }
    return end;
}

ChangeHistory::Step ChangeHistory::stepOf(std::size_t start, std::size_t end) const
{
    Step step;
    if (entries[start].holdsModels) {
        return step;
    }
    step.reserve(end - start);
    for (std::size_t index = start; index < end; index++) {
        step.push_back({ entries[index].change(), entries[index].order });
    }
    return step;
}

} // namespace Voxmere
