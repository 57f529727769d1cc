#include <VoxmereScene/Scene.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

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

Scene::Scene()
    : sceneModels { Model {} }
{
}

std::vector<Scene::Slot>::iterator Scene::slotAt(Order order)
{
    return std::lower_bound(slots.begin(), slots.end(), order,
                            [](const Slot& slot, Order wanted) { return slot.order < wanted; });
}

// The last slot counts even when it is free: with orders 0, 1, 2 placed and 2 removed, the next
// cube gets 3, and 2 stays open for the removed cube.
bool Scene::place(const Cube& cube) { return place(cube, slots.empty() ? 0 : slots.back().order + 1); }

bool Scene::place(const Cube& cube, Order order) { return placeIn(cube, order, Model::first); }

bool Scene::placeInModel(const Cube& cube, ModelId model)
{
    if (sceneModels.back().id != model && !this->model(model)) {
        return false;
    }
    return placeIn(cube, slots.empty() ? 0 : slots.back().order + 1, model);
}

bool Scene::placeIn(const Cube& cube, Order order, ModelId model)
{
    // Most cubes go to the end; a removed cube put back finds its free place.
    const auto at = slots.empty() || order > slots.back().order ? slots.end() : slotAt(order);
    const bool freePlace = at != slots.end() && at->order == order;
    if (freePlace && at->taken) {
        return false;
    }
    if (!freePlace && slots.size() >= CellIndex::none - 1) {
        throw std::length_error("a scene holds fewer than 4294967294 places");
    }
    // One lookup both checks the cell and takes it.
    const auto position = static_cast<std::uint32_t>(at - slots.begin());
    if (!index.insert(cube.cell, position)) {
        return false;
    }
    if (freePlace) {
        *at = { order, cube, model, true };
    } else {
        insertSlot(at, cube, order, model);
    }
    countLayer(cube.cell.y, true);
    return true;
}

// Only a place that no cube ever held moves the ones after it.
void Scene::insertSlot(std::vector<Slot>::iterator at, const Cube& cube, Order order, ModelId model)
{
    const auto position = static_cast<std::size_t>(at - slots.begin());
    slots.insert(at, { order, cube, model, true });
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
    countLayer(cell.y, false);
    return true;
}

void Scene::countLayer(int y, bool placed)
{
    if (placed) {
        cubesPerY[y]++;
    } else if (const auto layer = cubesPerY.find(y); --layer->second == 0) {
        cubesPerY.erase(layer);
    }
}

std::optional<Scene::Taken> Scene::take(const SceneChange& change, std::optional<Order> order)
{
    if (!model(change.model)) {
        return std::nullopt;
    }
    const std::uint32_t position = index.find(change.cell);
    const Slot* slot = position == CellIndex::none ? nullptr : &slots[position];
    if (slot && slot->model != change.model) {
        return std::nullopt;
    }
    std::optional<Color> before;
    if (slot) {
        before = slot->cube.color;
    }
    if (before == change.after) {
        return std::nullopt;
    }
    Taken taken { { change.cell, before, change.after, change.model }, slot ? slot->order : 0 };
    if (!change.after) {
        remove(change.cell);
    } else if (before) {
        repaint(change.cell, *change.after);
    } else {
        const Cube cube { change.cell, *change.after };
        const Order end = slots.empty() ? 0 : slots.back().order + 1;
        if (!order || !placeIn(cube, *order, change.model)) {
            placeIn(cube, end, change.model);
        }
        taken.order = *orderOf(change.cell);
    }
    return taken;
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

std::optional<int> Scene::lowestY() const
{
    return cubesPerY.empty() ? std::nullopt : std::optional(cubesPerY.begin()->first);
}

ModelId Scene::addModel(Model model)
{
    const auto id = freeModelId();
    if (!id) {
        throw std::length_error("a scene holds at most 65536 models");
    }
    model.id = *id;
    nextModelId = *id + 1u;
    sceneModels.push_back(std::move(model));
    return sceneModels.back().id;
}

std::optional<ModelId> Scene::freeModelId() const
{
    if (nextModelId > std::numeric_limits<ModelId>::max()) {
        return std::nullopt;
    }
    return static_cast<ModelId>(nextModelId);
}

std::optional<ModelChange> Scene::take(const ModelChange& change)
{
    const std::size_t count = sceneModels.size();
    const auto at = sceneModels.begin() + static_cast<std::ptrdiff_t>(std::min(change.position, count));
    if (!change.before && change.after) {
        if (change.position > count || model(change.after->id)) {
            return std::nullopt;
        }
        sceneModels.insert(at, *change.after);
        nextModelId = std::max<std::uint32_t>(nextModelId, change.after->id + 1u);
        return change;
    }
    if (change.position >= count || !change.before || *at != *change.before) {
        return std::nullopt;
    }
    if (!change.after) {
        const ModelId id = at->id;
        if (count == 1 || std::any_of(slots.begin(), slots.end(), [id](const Slot& slot) {
                return slot.taken && slot.model == id;
            })) {
            return std::nullopt;
        }
        sceneModels.erase(at);
        return change;
    }
    if (change.after->id != at->id || *change.after == *at) {
        return std::nullopt;
    }
    *at = *change.after;
    return change;
}

bool Scene::changeModel(const Model& changed)
{
    const auto found = std::find_if(sceneModels.begin(), sceneModels.end(),
                                    [&changed](const Model& model) { return model.id == changed.id; });
    if (found == sceneModels.end()) {
        return false;
    }
    *found = changed;
    return true;
}

const Model* Scene::model(ModelId id) const
{
    // Models mostly stand at the place of their number, as a file's models are read: found without a search.
    if (id < sceneModels.size() && sceneModels[id].id == id) {
        return &sceneModels[id];
    }
    const auto found
        = std::find_if(sceneModels.begin(), sceneModels.end(), [id](const Model& model) { return model.id == id; });
    return found == sceneModels.end() ? nullptr : &*found;
}

bool Scene::showsCubeAt(const Cell& cell) const
{
    const std::uint32_t position = index.find(cell);
    if (position == CellIndex::none) {
        return false;
    }
    // A scene of one model shown needs no lookup of it.
    return sceneModels.size() == 1 ? sceneModels.front().shown : model(slots[position].model)->shown;
}

std::optional<ModelId> Scene::modelOf(const Cell& cell) const
{
    const std::uint32_t position = index.find(cell);
    return position == CellIndex::none ? std::nullopt : std::optional(slots[position].model);
}

} // namespace VoxmereScene
