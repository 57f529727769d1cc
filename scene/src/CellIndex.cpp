#include <VoxmereScene/CellIndex.h>

#include <algorithm>
#include <bit>
#include <utility>

namespace VoxmereScene {

namespace {

    constexpr std::size_t smallestCapacity = 16;

    // Cells of one 2 by 2 by 2 brick take neighbouring entries, so that a walk over neighbouring cells
    // reads few cache lines; the bricks themselves are spread.
    std::uint64_t mix(const Cell& cell)
    {
        const auto bits = [](int value) { return std::uint64_t { static_cast<std::uint32_t>(value) }; };
        std::uint64_t hash = bits(cell.x >> 1) * 0x9E3779B97F4A7C15ull + bits(cell.y >> 1) * 0xC2B2AE3D27D4EB4Full
                             + bits(cell.z >> 1) * 0x165667B19E3779F9ull;
        hash ^= hash >> 29;
        hash *= 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 32;
        return (hash << 3) | ((bits(cell.x) & 1) << 2) | ((bits(cell.y) & 1) << 1) | (bits(cell.z) & 1);
    }

} // namespace

std::size_t CellIndex::slotOf(const Cell& cell) const
{
    const std::size_t mask = entries.size() - 1;
    std::size_t slot = static_cast<std::size_t>(mix(cell)) & mask;
    while (entries[slot].value != none && entries[slot].cell != cell) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

std::uint32_t CellIndex::find(const Cell& cell) const { return entries.empty() ? none : entries[slotOf(cell)].value; }

bool CellIndex::insert(const Cell& cell, std::uint32_t value)
{
    if (2 * (count + 1) > entries.size()) {
        grow(std::max(smallestCapacity, 2 * entries.size()));
    }
    Entry& entry = entries[slotOf(cell)];
    if (entry.value != none) {
        return false;
    }
    entry = { cell, value };
    count++;
    return true;
}

void CellIndex::update(const Cell& cell, std::uint32_t value) { entries[slotOf(cell)].value = value; }

bool CellIndex::erase(const Cell& cell)
{
    if (entries.empty()) {
        return false;
    }
    const std::size_t mask = entries.size() - 1;
    std::size_t hole = slotOf(cell);
    if (entries[hole].value == none) {
        return false;
    }
    // Later entries of the run move back into the hole where their own slot allows it, so that no lookup
    // meets an empty entry before the cell it looks for.
    for (std::size_t next = (hole + 1) & mask; entries[next].value != none; next = (next + 1) & mask) {
        const std::size_t home = static_cast<std::size_t>(mix(entries[next].cell)) & mask;
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            entries[hole] = entries[next];
            hole = next;
        }
    }
    entries[hole] = {};
    count--;
    return true;
}

void CellIndex::reserve(std::size_t cells)
{
    const std::size_t capacity = std::bit_ceil(std::max(smallestCapacity, 2 * cells));
    if (capacity > entries.size()) {
        grow(capacity);
    }
}

void CellIndex::grow(std::size_t capacity)
{
    std::vector<Entry> old = std::exchange(entries, std::vector<Entry>(capacity));
    for (const Entry& entry : old) {
        if (entry.value != none) {
            entries[slotOf(entry.cell)] = entry;
        }
    }
}

} // namespace VoxmereScene
