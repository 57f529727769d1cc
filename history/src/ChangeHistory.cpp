#include <VoxmereHistory/ChangeHistory.h>

#include <VostrelCore/ThrowRuntimeException.h>

#include <algorithm>

namespace Voxmere {

static_assert(sizeof(SceneChange) <= 20, "a change should stay a few bytes");

ChangeHistory::ChangeHistory(std::size_t limit)
    : limit(limit)
{
    if (limit == 0) {
        VostrelCore::Utils::throwRuntimeException("ChangeHistory: the limit must be at least one change");
    }
}

void ChangeHistory::record(SceneChange change)
{
    keptCount = appliedCount;
    if (keptCount == limit) {
        changes[oldest] = change;
        oldest = (oldest + 1) % limit;
    } else {
        if (keptCount == changes.size()) {
            grow();
            changes.push_back(change);
        } else {
            at(keptCount) = change;
        }
        keptCount++;
    }
    appliedCount = keptCount;
}

std::optional<SceneChange> ChangeHistory::undo()
{
    if (appliedCount == 0) {
        return std::nullopt;
    }
    appliedCount--;
    return at(appliedCount);
}

std::optional<SceneChange> ChangeHistory::redo()
{
    if (appliedCount == keptCount) {
        return std::nullopt;
    }
    appliedCount++;
    return at(appliedCount - 1);
}

std::size_t ChangeHistory::undoableCount() const { return appliedCount; }
std::size_t ChangeHistory::redoableCount() const { return keptCount - appliedCount; }
std::size_t ChangeHistory::storageBytes() const { return changes.capacity() * sizeof(SceneChange); }

// Age 0 is the oldest kept change.
SceneChange& ChangeHistory::at(std::size_t age) { return changes[(oldest + age) % changes.size()]; }

// Doubling as a vector does, but never past the limit.
void ChangeHistory::grow()
{
    if (changes.size() == changes.capacity()) {
        changes.reserve(std::min(limit, std::max<std::size_t>(64, changes.capacity() * 2)));
    }
}

} // namespace Voxmere
