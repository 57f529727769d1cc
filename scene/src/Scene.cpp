#include <VoxmereScene/Scene.h>

#include <algorithm>

namespace VoxmereScene {

bool Scene::place(const Cube& cube) { return place(cube, nextOrder); }

bool Scene::place(const Cube& cube, Order order)
{
    if (slotOfCell.contains(cube.cell)) {
        return false;
    }
    std::optional<std::size_t> dead;
    if (order < nextOrder) {
        const auto settled = slots.begin() + static_cast<std::ptrdiff_t>(settledEnd);
        const auto found = std::lower_bound(slots.begin(), settled, order,
                                            [](const Slot& slot, Order wanted) { return slot.order < wanted; });
        if (found != settled && found->order == order) {
            dead = static_cast<std::size_t>(found - slots.begin());
        } else if (const auto unsettled = unsettledSlots.find(order); unsettled != unsettledSlots.end()) {
            dead = unsettled->second;
        }
    }
    if (dead) {
        // The cube's own dead slot, or a live cube's.
        if (slots[*dead].live) {
            return false;
        }
        slots[*dead] = { order, cube, true };
        deadSlots--;
        slotOfCell.emplace(cube.cell, *dead);
        return true;
    }
    // Past the settled slots, unless it is the latest cube and nothing waits to be settled.
    if (order < nextOrder || settledEnd < slots.size()) {
        unsettledSlots.emplace(order, slots.size());
    } else {
        settledEnd++;
    }
    slotOfCell.emplace(cube.cell, slots.size());
    slots.push_back({ order, cube, true });
    nextOrder = std::max(nextOrder, order + 1);
    return true;
}

bool Scene::remove(const Cell& cell)
{
    const auto found = slotOfCell.find(cell);
    if (found == slotOfCell.end()) {
        return false;
    }
    slots[found->second].live = false;
    slotOfCell.erase(found);
    deadSlots++;
    // Settling walks every slot, so it waits until the dead ones are as many as the live ones.
    if (deadSlots > 64 && deadSlots > slotOfCell.size()) {
        settle();
    }
    return true;
}

bool Scene::repaint(const Cell& cell, Color color)
{
    const auto found = slotOfCell.find(cell);
    if (found == slotOfCell.end()) {
        return false;
    }
    slots[found->second].cube.color = color;
    return true;
}

const Cube* Scene::cubeAt(const Cell& cell) const
{
    const auto found = slotOfCell.find(cell);
    return found == slotOfCell.end() ? nullptr : &slots[found->second].cube;
}

std::optional<Scene::Order> Scene::orderOf(const Cell& cell) const
{
    const auto found = slotOfCell.find(cell);
    return found == slotOfCell.end() ? std::nullopt : std::optional(slots[found->second].order);
}

std::vector<Cube> Scene::cubes() const
{
    settle();
    std::vector<Cube> cubes;
    cubes.reserve(size());
    for (const Slot& slot : slots) {
        if (slot.live) {
            cubes.push_back(slot.cube);
        }
    }
    return cubes;
}

std::optional<Bounds> Scene::bounds() const
{
    if (empty()) {
        return std::nullopt;
    }
    const Cell first = slotOfCell.begin()->first;
    Bounds bounds { first, first };
    for (const auto& [cell, slot] : slotOfCell) {
        bounds.lowest = { std::min(bounds.lowest.x, cell.x), std::min(bounds.lowest.y, cell.y),
                          std::min(bounds.lowest.z, cell.z) };
        bounds.highest = { std::max(bounds.highest.x, cell.x), std::max(bounds.highest.y, cell.y),
                           std::max(bounds.highest.z, cell.z) };
    }
    return bounds;
}

void Scene::settle() const
{
    if (settledEnd == slots.size() && deadSlots == 0) {
        return;
    }
    const auto byOrder = [](const Slot& first, const Slot& second) { return first.order < second.order; };
    const auto settled = slots.begin() + static_cast<std::ptrdiff_t>(settledEnd);
    std::sort(settled, slots.end(), byOrder);
    std::inplace_merge(slots.begin(), settled, slots.end(), byOrder);
    std::erase_if(slots, [](const Slot& slot) { return !slot.live; });
    for (std::size_t index = 0; index < slots.size(); index++) {
        slotOfCell[slots[index].cube.cell] = index;
    }
    settledEnd = slots.size();
    deadSlots = 0;
    unsettledSlots.clear();
}

} // namespace VoxmereScene
