#pragma once

#include <VoxmereScene/Cell.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VoxmereScene {

// Cells to numbers in one flat table, open addressed: a lookup reads one or two neighbouring entries instead of
// following a node per cell, and a table of a million cells is a few allocations, not a million.
class CellIndex {
public:
    static constexpr std::uint32_t none = UINT32_MAX;

    // none when the cell is not in the index.
    std::uint32_t find(const Cell& cell) const;
    // False, and nothing changes, when the cell is in the index already; value must not be none.
    bool insert(const Cell& cell, std::uint32_t value);
    // Gives a cell of the index another value.
    void update(const Cell& cell, std::uint32_t value);
    // False when the cell is not in the index.
    bool erase(const Cell& cell);
    // Room for this many cells without growing.
    void reserve(std::size_t cells);

    std::size_t size() const { return count; }

private:
    struct Entry {
        Cell cell;
        std::uint32_t value = none;
    };

    std::size_t slotOf(const Cell& cell) const;
    void grow(std::size_t capacity);

    // A power of two long, at most half full, so that the runs of taken entries stay short.
    std::vector<Entry> entries;
    std::size_t count = 0;
};

} // namespace VoxmereScene
