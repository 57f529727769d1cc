#include <VoxmereScene/Scene.h>

#include <algorithm>

namespace VoxmereScene {

Scene::Scene(const Scene& other)
    : ordered(other.ordered)
    , nextOrder(other.nextOrder)
{
    orderOfCell.reserve(ordered.size());
    for (auto entry = ordered.begin(); entry != ordered.end(); ++entry) {
        orderOfCell.emplace(entry->second.cell, entry);
    }
}

Scene& Scene::operator=(const Scene& other)
{
    if (this != &other) {
        *this = Scene(other);
    }
    return *this;
}

bool Scene::place(const Cube& cube) { return place(cube, nextOrder); }

bool Scene::place(const Cube& cube, Order order)
{
    if (orderOfCell.contains(cube.cell) || ordered.contains(order)) {
        return false;
    }
    // Most cubes go to the end, where the hint makes the insertion constant time.
    const auto placed
        = ordered.emplace_hint(order >= nextOrder ? ordered.end() : ordered.upper_bound(order), order, cube);
    orderOfCell.emplace(cube.cell, placed);
    nextOrder = std::max(nextOrder, order + 1);
    return true;
}

bool Scene::remove(const Cell& cell)
{
    const auto found = orderOfCell.find(cell);
    if (found == orderOfCell.end()) {
        return false;
    }
    ordered.erase(found->second);
    orderOfCell.erase(found);
    return true;
}

bool Scene::repaint(const Cell& cell, Color color)
{
    const auto found = orderOfCell.find(cell);
    if (found == orderOfCell.end()) {
        return false;
    }
    found->second->second.color = color;
    return true;
}

const Cube* Scene::cubeAt(const Cell& cell) const
{
    const auto found = orderOfCell.find(cell);
    return found == orderOfCell.end() ? nullptr : &found->second->second;
}

std::optional<Scene::Order> Scene::orderOf(const Cell& cell) const
{
    const auto found = orderOfCell.find(cell);
    return found == orderOfCell.end() ? std::nullopt : std::optional(found->second->first);
}

std::vector<Cube> Scene::cubes() const
{
    std::vector<Cube> cubes;
    cubes.reserve(size());
    for (const auto& [order, cube] : ordered) {
        cubes.push_back(cube);
    }
    return cubes;
}

std::optional<Bounds> Scene::bounds() const
{
    if (empty()) {
        return std::nullopt;
    }
    const Cell first = orderOfCell.begin()->first;
    Bounds bounds { first, first };
    for (const auto& [cell, slot] : orderOfCell) {
        bounds.lowest = { std::min(bounds.lowest.x, cell.x), std::min(bounds.lowest.y, cell.y),
                          std::min(bounds.lowest.z, cell.z) };
        bounds.highest = { std::max(bounds.highest.x, cell.x), std::max(bounds.highest.y, cell.y),
                           std::max(bounds.highest.z, cell.z) };
    }
    return bounds;
}

} // namespace VoxmereScene
