#pragma once

#include <VoxmereHistory/SceneChange.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace Voxmere {

// The changes made to a scene, for taking them back and making them again. It keeps the latest `limit`
// changes: recording one more forgets the oldest. Recording after an undo drops the changes that could
// have been made again. Storage grows with the number of changes kept and never beyond `limit` of them.
class ChangeHistory {
public:
    static constexpr std::size_t defaultLimit = 100000;

    explicit ChangeHistory(std::size_t limit = defaultLimit);

    void record(SceneChange change);
    // The change to take back, or none when every kept change has been taken back.
    std::optional<SceneChange> undo();
    // The change to make again, or none when nothing has been taken back since the last record.
    std::optional<SceneChange> redo();

    std::size_t undoableCount() const;
    std::size_t redoableCount() const;
    // Bytes of the storage the changes occupy.
    std::size_t storageBytes() const;

private:
    SceneChange& at(std::size_t age);
    void grow();

    std::size_t limit;
    // A ring once it holds `limit` changes; oldest is where the oldest kept change stands.
    std::vector<SceneChange> changes;
    std::size_t oldest = 0;
    std::size_t keptCount = 0;
    // The first `appliedCount` kept changes are in the scene; the rest have been taken back.
    std::size_t appliedCount = 0;
};

} // namespace Voxmere
