#include "StepTesting.h"

#include <VoxmereEditing/ToolTable.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VoxmereEditing::ToolContext;
using VoxmereEditing::ToolState;
using VoxmereEditingTesting::applyStep;
using VoxmereEditingTesting::color;
using VoxmereEditingTesting::sceneOf;
using VoxmereEditingTesting::sortedCubes;
using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::Scene;

// What the tools see: the camera looking along +x unless told, no aim.
struct Seen {
    Cell cursor;
    VoxmereEditing::Aim::Vector view { 1, 0, 0 };
    std::optional<Cell> aimedCube = std::nullopt;
    std::optional<Cell> aimedFront = std::nullopt;
};

VoxmereEditing::ToolOutcome press(ToolState& state, Scene& scene, const std::string& key, const Seen& seen,
                                  VoxmereScene::ModelId model = VoxmereScene::Model::first)
{
    ToolContext context(scene, seen.cursor);
    context.model = model;
    context.color = color(99);
    context.box = state.boxes.box(seen.cursor);
    context.mirror = state.boxes.mirror();
    context.viewDirection = seen.view;
    if (seen.aimedCube) {
        context.actedOn = seen.aimedCube;
        context.aimedFront = seen.aimedFront;
    }
    context.key = key;
    auto outcome = VoxmereEditing::ToolTable::run(*VoxmereEditing::ToolTable::forKey(key), context, state);
    for (const auto& change : outcome.step) {
        EXPECT_EQ(scene.cubeAt(change.cell) ? std::optional(scene.cubeAt(change.cell)->color) : std::nullopt,
                  change.before);
        EXPECT_TRUE(scene.take(change).has_value());
    }
    return outcome;
}

Cube cube(int x, int y, int z, std::uint8_t red) { return { { x, y, z }, color(red) }; }

// An L of three cubes in the box from 0,0,0 to 1,0,1, each of its own colour.
const std::vector<Cube> ell = { cube(0, 0, 0, 1), cube(1, 0, 0, 2), cube(0, 0, 1, 3) };

TEST(ReshapeTools, TurnAndFlipMoveTheBoxsCubesAsOneStep)
{
    const struct {
        std::string key;
        VoxmereEditing::Aim::Vector view;
        std::vector<Cube> after;
    } cases[] = {
        // About the upright, x turns toward -z.
        { "t", { 1, 0, 0 }, { cube(0, 0, 1, 1), cube(0, 0, 0, 2), cube(1, 0, 1, 3) } },
        // Looking along z the upright plane across it turns, x toward y; the box two wide and one high turns to one
        // wide, shifted half a cell toward high x and low y.
        { "Shift+t", { 0, 0, 1 }, { cube(1, -1, 0, 1), cube(1, 0, 0, 2), cube(1, -1, 1, 3) } },
        // Left to right across the view along x is across z; along z it is across x.
        { "k", { 1, 0, 0 }, { cube(0, 0, 1, 1), cube(1, 0, 1, 2), cube(0, 0, 0, 3) } },
        { "k", { 0.2, -0.5, -0.9 }, { cube(1, 0, 0, 1), cube(0, 0, 0, 2), cube(1, 0, 1, 3) } },
        { "Shift+k", { 1, 0, 0 }, ell },
    };
    for (const auto& [key, view, after] : cases) {
        Scene scene = sceneOf(ell);
        scene.place(cube(5, 0, 0, 9));
        ToolState state;
        state.boxes.markCorner({ 0, 0, 0 });
        const auto outcome = press(state, scene, key, { .cursor = { 1, 0, 1 }, .view = view });
        auto expected = after;
        expected.push_back(cube(5, 0, 0, 9));
        std::sort(expected.begin(), expected.end(), [](auto& one, auto& other) { return one.cell < other.cell; });
        EXPECT_EQ(sortedCubes(scene), expected) << key;
        EXPECT_TRUE(outcome.line.starts_with(key.ends_with("t") ? "Turn: " : "Flip: ")) << outcome.line;
    }
}

TEST(ReshapeTools, BoxCommandsWithoutABoxSayWhatIsMissing)
{
    for (const std::string key : { "t", "Shift+t", "k", "Shift+k" }) {
        Scene scene = sceneOf(ell);
        ToolState state;
        EXPECT_EQ(press(state, scene, key, { .cursor = { 1, 0, 1 } }).refusal, "No box marked: b marks a corner");
        EXPECT_EQ(scene.size(), 3u);
    }
}

// The corner of the box across from the cell, which is another of its corners.
Cell across(const VoxmereEditing::Box& box, const Cell& corner)
{
    const auto other = [](int at, int low, int high) { return at == low ? high : low; };
    return { other(corner.x, box.lowest().x, box.highest().x), other(corner.y, box.lowest().y, box.highest().y),
             other(corner.z, box.lowest().z, box.highest().z) };
}

// A box of sides across the axis unlike in evenness: each turn takes the mark to its image, the cursor goes to the
// corner across from it, and four turns bring every cube back.
TEST(ReshapeTools, FourTurnsOfABoxOfUnequalSidesBringItsCubesBack)
{
    const std::vector<Cube> cubes = { cube(0, 0, 0, 1), cube(1, 0, 0, 2), cube(2, 0, 0, 3), cube(2, 0, 1, 4) };
    Scene scene = sceneOf(cubes);
    ToolState state;
    state.boxes.markCorner({ 2, 0, 1 });
    Cell mark { 2, 0, 1 };
    Cell cursor { 0, 0, 0 };
    for (int turns = 1; turns <= 4; turns++) {
        const VoxmereEditing::Box box = *state.boxes.box(cursor);
        const auto turn = VoxmereEditing::CellTransform::quarterTurn(box, VoxmereEditing::CellTransform::Axis::y);
        const auto image = turn.apply(box);
        EXPECT_NE(image, box);
        press(state, scene, "t", { .cursor = cursor });
        EXPECT_EQ(scene.size(), 4u);
        mark = turn.apply(mark);
        cursor = across(image, mark);
        EXPECT_EQ(state.boxes.box(cursor), image) << turns;
        EXPECT_EQ(sortedCubes(scene) == sortedCubes(sceneOf(cubes)), turns == 4) << turns;
    }
}

TEST(ReshapeTools, ATurnMovesOnlyTheCurrentModelsCubesAndReplacesWhatTheyLandOn)
{
    Scene scene;
    const auto other = scene.addModel({ .name = "other", .translation = {} });
    scene.place(cube(0, 0, 0, 1));
    scene.take({ { 1, 0, 0 }, std::nullopt, color(7), other });
    ToolState state;
    state.boxes.markCorner({ 0, 0, 0 });
    const auto outcome = press(state, scene, "t", { .cursor = { 1, 0, 1 } }, other);
    EXPECT_EQ(outcome.step.size(), 3u);
    EXPECT_EQ(scene.size(), 1u);
    EXPECT_EQ(scene.modelOf({ 0, 0, 0 }), other);
    EXPECT_EQ(scene.cubeAt({ 0, 0, 0 })->color, color(7));
}

} // namespace
