#include "reshapeCubes.h"

#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/BoxTools.h>

#include <cstdlib>
#include <optional>
#include <unordered_set>

namespace VoxmereEditing::Tools {

namespace {

    using VoxmereScene::Cell;

    Cell plus(const Cell& cell, const Cell& step) { return { cell.x + step.x, cell.y + step.y, cell.z + step.z }; }
    Cell minus(const Cell& cell, const Cell& other) { return { cell.x - other.x, cell.y - other.y, cell.z - other.z }; }

    bool isUnitStep(const Cell& step) { return std::abs(step.x) + std::abs(step.y) + std::abs(step.z) == 1; }

    // The way the face looks: out of the aimed face, or without aim back toward the camera.
    Cell outward(const ToolContext& context, const Cell& cube)
    {
        if (context.aimedFront && isUnitStep(minus(*context.aimedFront, cube))) {
            return minus(*context.aimedFront, cube);
        }
        const auto& view = context.viewDirection;
        const auto away = [](double along) { return along > 0 ? -1 : 1; };
        switch (context.viewAxis()) {
        case CellTransform::Axis::x:
            return { away(view.x), 0, 0 };
        case CellTransform::Axis::y:
            return { 0, away(view.y), 0 };
        case CellTransform::Axis::z:
            break;
        }
        return { 0, 0, away(view.z) };
    }

    // The cubes of the face region: from the cube, every cube reached across edges in the face's plane that has its
    // colour and model and whose face there is uncovered. None when it holds more than a fill places.
    std::optional<std::vector<VoxmereScene::Cube>> faceRegion(const ToolContext& context, const Cell& start,
                                                              const Cell& normal)
    {
        const auto& scene = context.scene;
        const auto color = scene.cubeAt(start)->color;
        const auto belongs = [&](const Cell& cell) {
            const auto* cube = scene.cubeAt(cell);
            return cube && cube->color == color && scene.modelOf(cell) == context.model
                   && !scene.contains(plus(cell, normal)) && withinCellLimit(plus(cell, normal));
        };
        std::vector<Cell> across;
        for (const Cell step : { Cell { 1, 0, 0 }, Cell { -1, 0, 0 }, Cell { 0, 1, 0 }, Cell { 0, -1, 0 },
                                 Cell { 0, 0, 1 }, Cell { 0, 0, -1 } }) {
            if ((step.x != 0 && normal.x == 0) || (step.y != 0 && normal.y == 0) || (step.z != 0 && normal.z == 0)) {
                across.push_back(step);
            }
        }
        std::vector<VoxmereScene::Cube> region;
        if (!belongs(start)) {
            return region;
        }
        std::unordered_set<Cell, VoxmereScene::CellHash> seen { start };
        std::vector<Cell> waiting { start };
        while (!waiting.empty()) {
            const Cell cell = waiting.back();
            waiting.pop_back();
            region.push_back({ cell, color });
            if (region.size() > BoxTools::mostPlacedCells) {
                return std::nullopt;
            }
            for (const Cell& step : across) {
                const Cell next = plus(cell, step);
                if (!seen.contains(next) && belongs(next)) {
                    seen.insert(next);
                    waiting.push_back(next);
                }
            }
        }
        return region;
    }

    ToolOutcome pushOrPull(const ToolContext& context, bool pulling)
    {
        const char* nothing = pulling ? "Nothing to pull" : "Nothing to push";
        if (!context.actedOn || !context.scene.contains(*context.actedOn)) {
            return { .line = nothing };
        }
        Cell start = *context.actedOn;
        const Cell normal = outward(context, start);
        // Without aim the cursor's cube may lie inside the figure: the face is the outermost one in front of it.
        const auto color = context.scene.cubeAt(start)->color;
        for (;;) {
            const auto* next = context.scene.cubeAt(plus(start, normal));
            if (!next || next->color != color) {
                break;
            }
            start = plus(start, normal);
        }
        const Cell seenStart = context.at(start);
        const Cell seenNormal = minus(context.at(plus(start, normal)), seenStart);
        if (!context.scene.contains(seenStart) || !isUnitStep(seenNormal)) {
            return { .line = nothing };
        }
        const auto region = faceRegion(context, seenStart, seenNormal);
        if (!region) {
            return { .refusal = std::string("The face is too big to ") + (pulling ? "pull" : "push") };
        }
        if (region->empty()) {
            return { .line = nothing };
        }
        std::vector<VoxmereScene::SceneChange> step;
        step.reserve(region->size());
        for (const auto& cube : *region) {
            if (pulling) {
                step.push_back({ plus(cube.cell, seenNormal), std::nullopt, cube.color, context.model });
            } else {
                step.push_back({ cube.cell, cube.color, std::nullopt, context.model });
            }
        }
        return { .step = std::move(step), .edits = true, .name = pulling ? "Pull" : "Push" };
    }

} // namespace

// The aimed face's region out by one cell, in its colour.
ToolOutcome pull(const ToolContext& context, ToolState&) { return pushOrPull(context, true); }

// The aimed face's region in by one cell: its cubes go.
ToolOutcome push(const ToolContext& context, ToolState&) { return pushOrPull(context, false); }

} // namespace VoxmereEditing::Tools
