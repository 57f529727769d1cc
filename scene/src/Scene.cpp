#include <VoxmereScene/Scene.h>

#include <algorithm>

namespace VoxmereScene {

bool Scene::place(const Cube& cube)
{
    if (!slotOfCell.try_emplace(cube.cell, slots.size()).second) {
        return false;
    }
    slots.emplace_back(cube);
    return true;
}

bool Scene::remove(const Cell& cell)
{
    const auto found = slotOfCell.find(cell);
    if (found == slotOfCell.end()) {
        return false;
    }
    slots[found->second].reset();
    slotOfCell.erase(found);
    if (slots.size() > 64 && slotOfCell.size() < slots.size() / 2) {
        compact();
    }
    return true;
}

const Cube* Scene::cubeAt(const Cell& cell) const
{
    const auto found = slotOfCell.find(cell);
    return found == slotOfCell.end() ? nullptr : &*slots[found->second];
}

std::vector<Cube> Scene::cubes() const
{
    std::vector<Cube> cubes;
    cubes.reserve(size());
    for (const auto& slot : slots) {
        if (slot) {
            cubes.push_back(*slot);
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

void Scene::compact()
{
    std::erase_if(slots, [](const std::optional<Cube>& slot) { return !slot; });
    for (std::size_t slot = 0; slot < slots.size(); slot++) {
        slotOfCell[slots[slot]->cell] = slot;
    }
}

} // namespace VoxmereScene
