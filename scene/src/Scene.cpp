/*
 * Keeps the cubes in a vector sorted by order, beside a hash index from each held cell to its
 * position in that vector. Placing a cube writes both; removing one drops the cell from the index
 * and only marks the slot free, so the positions of the others stay valid. Lookups by cell go
 * through the index, while listings and bounds walk the slots and skip the free ones.
 */
#include <VoxmereScene/Scene.h>

#include <algorithm>
#include <stdexcept>

namespace VoxmereScene {

namespace {

    // What take gives of each taken place, in order; count of them are taken.
    template <typename Slots, typename Take> auto ofTakenSlots(const Slots& slots, std::size_t count, Take take)
    {
        std::vector<decltype(take(slots.front()))> values;
        values.reserve(count);
        for (const auto& slot : slots) {
            if (slot.taken) {
                values.push_back(take(slot));
            }
        }
        return values;
    }

} // namespace

std::vector<Scene::Slot>::iterator Scene::slotAt(Order order)
{
    return std::lower_bound(slots.begin(), slots.end(), order,
                            [](const Slot& slot, Order wanted) { return slot.order < wanted; });
}

// The last slot counts even when it is free: with orders 0, 1, 2 placed and 2 removed, the next
// cube gets 3, and 2 stays open for the removed cube.
bool Scene::place(const Cube& cube) { return place(cube, slots.empty() ? 0 : slots.back().order + 1); }

bool Scene::place(const Cube& cube, Order order)
{
    // Most cubes go to the end; a removed cube put back finds its free place.
    const auto at = slots.empty() || order > slots.back().order ? slots.end() : slotAt(order);
    const bool freePlace = at != slots.end() && at->order == order;
    if (freePlace && at->taken) {
        return false;
    }
    // Positions are 32-bit and the greatest value is CellIndex::none, so growth stops before
    // reaching it. Thrown ahead of the index insertion, this leaves the scene as it was; filling a
    // free place adds no slot and still works.
    if (!freePlace && slots.size() >= CellIndex::none - 1) {
        throw std::length_error("a scene holds fewer than 4294967294 places");
    }
    // One lookup both checks the cell and takes it.
    const auto position = static_cast<std::uint32_t>(at - slots.begin());
    if (!index.insert(cube.cell, position)) {
        return false;
    }
    if (freePlace) {
        *at = { order, cube, true };
    } else {
        insertSlot(at, cube, order);
    }
    return true;
}

// Only a place that no cube ever held moves the ones after it.
void Scene::insertSlot(std::vector<Slot>::iterator at, const Cube& cube, Order order)
{
    const auto position = static_cast<std::size_t>(at - slots.begin());
    slots.insert(at, { order, cube, true });
    // Inserting order 15 among 5, 10, 20 moves 20 from position 2 to 3, so its cell's index value
    // must follow. A free slot still carries its old cell, which another slot may hold by now;
    // updating for it would point that cell at the wrong slot.
    for (std::size_t later = position + 1; later < slots.size(); later++) {
        if (slots[later].taken) {
            index.update(slots[later].cube.cell, static_cast<std::uint32_t>(later));
        }
    }
}

bool Scene::remove(const Cell& cell)
{
    const std::uint32_t position = index.find(cell);
    if (position == CellIndex::none) {
        return false;
    }
    slots[position].taken = false;
    index.erase(cell);
    return true;
}

bool Scene::repaint(const Cell& cell, Color color)
{
    const std::uint32_t position = index.find(cell);
    if (position == CellIndex::none) {
        return false;
    }
    slots[position].cube.color = color;
    return true;
}

const Cube* Scene::cubeAt(const Cell& cell) const
{
    const std::uint32_t position = index.find(cell);
    return position == CellIndex::none ? nullptr : &slots[position].cube;
}

std::optional<Scene::Order> Scene::orderOf(const Cell& cell) const
{
    const std::uint32_t position = index.find(cell);
    return position == CellIndex::none ? std::nullopt : std::optional(slots[position].order);
}

std::vector<Cube> Scene::cubes() const
{
    return ofTakenSlots(slots, size(), [](const Slot& slot) { return slot.cube; });
}

std::vector<Scene::Order> Scene::orders() const
{
    return ofTakenSlots(slots, size(), [](const Slot& slot) { return slot.order; });
}

std::optional<Bounds> Scene::bounds() const
{
    if (empty()) {
        return std::nullopt;
    }
    // The index has one entry per taken slot, so a scene that is not empty has a slot to find
    // here. Starting from a real cell keeps the origin out of the box.
    const Cell first = std::find_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.taken; })->cube.cell;
    Bounds bounds { first, first };
    for (const Slot& slot : slots) {
        if (slot.taken) {
            const Cell& cell = slot.cube.cell;
            bounds.lowest = { std::min(bounds.lowest.x, cell.x), std::min(bounds.lowest.y, cell.y),
                              std::min(bounds.lowest.z, cell.z) };
            bounds.highest = { std::max(bounds.highest.x, cell.x), std::max(bounds.highest.y, cell.y),
                               std::max(bounds.highest.z, cell.z) };
        }
    }
    return bounds;
}

} // namespace VoxmereScene
