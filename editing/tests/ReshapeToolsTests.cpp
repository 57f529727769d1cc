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
    // E stands for the placement's key or button.
    const auto& row = key == "E" ? VoxmereEditing::ToolTable::placement() : *VoxmereEditing::ToolTable::forKey(key);
    auto outcome = VoxmereEditing::ToolTable::run(row, context, state);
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

// A block of 2 by 2 by 2 at cells 0 to 1, each cube of its own colour, and a cube of colour 50 at 6,0,0.
std::vector<Cube> blockAndOne()
{
    std::vector<Cube> cubes;
    std::uint8_t red = 1;
    for (int x = 0; x < 2; x++) {
        for (int y = 0; y < 2; y++) {
            for (int z = 0; z < 2; z++) {
                cubes.push_back(cube(x, y, z, red++));
            }
        }
    }
    cubes.push_back(cube(6, 0, 0, 50));
    return cubes;
}

std::vector<Cube> movedBy(const std::vector<Cube>& cubes, int x)
{
    std::vector<Cube> moved;
    for (const auto& one : cubes) {
        moved.push_back(cube(one.cell.x + x, one.cell.y, one.cell.z, one.color.red));
    }
    return moved;
}

std::vector<Cube> sorted(std::vector<Cube> cubes)
{
    std::sort(cubes.begin(), cubes.end(), [](auto& one, auto& other) { return one.cell < other.cell; });
    return cubes;
}

// Lifting changes nothing; putting down is one step, with the lowest corner at the cursor, replacing what is there.
TEST(ReshapeTools, LiftedCubesGoDownWhereTheCursorTakesThemAsOneStep)
{
    const auto cubes = blockAndOne();
    const std::vector<Cube> block(cubes.begin(), cubes.end() - 1);
    const struct {
        bool box;
        Cell cursor;
        std::vector<Cube> after;
    } cases[] = {
        // The box's cubes onto the lone cube's cell, which goes.
        { true, { 5, 0, 0 }, movedBy(block, 5) },
        // Overlapping where they stood: the cells left free are freed, the others take their new colours.
        { true,
          { 1, 0, 0 },
          [&] {
              auto after = movedBy(block, 1);
              after.push_back(cube(6, 0, 0, 50));
              return after;
          }() },
        // Without a box the whole model, from the lowest corner of its cubes.
        { false, { 2, 0, 0 }, movedBy(cubes, 2) },
    };
    for (const auto& [box, cursor, after] : cases) {
        Scene scene = sceneOf(cubes);
        ToolState state;
        if (box) {
            state.boxes.markCorner({ 1, 1, 1 });
        }
        const auto lifted = press(state, scene, "j", { .cursor = { 0, 0, 0 } });
        EXPECT_EQ(lifted.line, box ? "Lifted 8 cubes: e or click puts down, Escape puts back"
                                   : "Lifted 9 cubes: e or click puts down, Escape puts back");
        EXPECT_TRUE(lifted.step.empty());
        EXPECT_FALSE(state.boxes.box(cursor).has_value());
        EXPECT_EQ(sortedCubes(scene), sorted(cubes));
        const auto down = press(state, scene, "E", { .cursor = cursor });
        EXPECT_TRUE(down.line.starts_with("Move: ")) << down.line;
        EXPECT_EQ(sortedCubes(scene), sorted(after));
        EXPECT_FALSE(state.lifted.has_value());
    }
}

// The mirror's image of a move, a turn and a pull are the moved, turned and pulled mirror images.
TEST(ReshapeTools, WithTheMirrorOnTheImageOfTheCubesMovesAsTheirImage)
{
    const struct {
        std::vector<std::string> keys;
        Cell mark;
        Seen seen;
    } cases[] = {
        { { "j", "E" }, { 1, 0, 1 }, { .cursor = { 2, 0, 0 } } },
        { { "t" }, { 1, 0, 1 }, { .cursor = { 0, 0, 0 } } },
        { { "k" }, { 1, 0, 1 }, { .cursor = { 0, 0, 0 } } },
        { { "u" },
          { 1, 0, 1 },
          { .cursor = { 0, 0, 1 }, .aimedCube = Cell { 0, 0, 1 }, .aimedFront = Cell { 0, 0, 2 } } },
    };
    for (const auto& [keys, mark, seen] : cases) {
        Scene scene = sceneOf(ell);
        // Across x through cell 4: the L's image stands at cells 7 and 8.
        for (const auto& one : ell) {
            scene.place(cube(8 - one.cell.x, one.cell.y, one.cell.z, one.color.red));
        }
        ToolState state;
        state.boxes.cycleMirror({ 4, 0, 0 });
        state.boxes.markCorner(mark);
        Seen pressed = seen;
        for (const auto& key : keys) {
            press(state, scene, key, pressed);
        }
        for (const auto& one : scene.cubes()) {
            const auto* image = scene.cubeAt({ 8 - one.cell.x, one.cell.y, one.cell.z });
            ASSERT_NE(image, nullptr) << keys.front() << " " << one.cell.x << "," << one.cell.z;
            EXPECT_EQ(image->color, one.color);
        }
        EXPECT_NE(sortedCubes(scene), sorted([&] {
                      auto both = ell;
                      for (const auto& one : ell) {
                          both.push_back(cube(8 - one.cell.x, one.cell.y, one.cell.z, one.color.red));
                      }
                      return both;
                  }()))
            << keys.front();
    }
}

// A wall of 4 by 4 at x = 0 facing -x, one cube of it of another colour, and a cube of its colour behind it.
Scene wall()
{
    Scene scene;
    for (int y = 0; y < 4; y++) {
        for (int z = 0; z < 4; z++) {
            scene.place(cube(0, y, z, y == 3 && z == 3 ? 2 : 1));
        }
    }
    scene.place(cube(1, 0, 0, 1));
    return scene;
}

TEST(ReshapeTools, PullAndPushMoveTheAimedFacesRegionOutAndIn)
{
    const struct {
        std::string key;
        Seen seen;
        // Where the region's cubes are after the key, and how many changed.
        int x;
        std::size_t changes;
    } cases[] = {
        // The region is the wall's face of the aimed cube's colour: 15 faces.
        { "u", { .cursor = { -1, 0, 0 }, .aimedCube = Cell { 0, 1, 1 }, .aimedFront = Cell { -1, 1, 1 } }, -1, 15 },
        { "Shift+u",
          { .cursor = { -1, 0, 0 }, .aimedCube = Cell { 0, 1, 1 }, .aimedFront = Cell { -1, 1, 1 } },
          0,
          15 },
        // Without aim the face is the one that looks back at the camera, of the cursor's cube.
        { "u", { .cursor = { 0, 2, 2 }, .view = { 1, 0.1, 0 } }, -1, 15 },
        // Aimed at the back, the region is the one cube whose back is uncovered there, and the cube behind.
        { "u", { .cursor = { 2, 0, 0 }, .aimedCube = Cell { 1, 0, 0 }, .aimedFront = Cell { 2, 0, 0 } }, 2, 1 },
    };
    for (const auto& [key, seen, x, changes] : cases) {
        Scene scene = wall();
        ToolState state;
        const auto outcome = press(state, scene, key, seen);
        EXPECT_EQ(outcome.step.size(), changes) << key;
        EXPECT_EQ(outcome.line, (key == "u" ? "Pull: " : "Push: ") + std::to_string(changes)
                                    + (changes == 1 ? " change" : " changes"));
        if (key == "u") {
            EXPECT_EQ(scene.size(), 17u + changes);
            EXPECT_TRUE(scene.contains({ x, 0, 0 }));
            EXPECT_FALSE(scene.contains({ -1, 3, 3 }));
        } else {
            EXPECT_EQ(scene.size(), 2u);
            EXPECT_TRUE(scene.contains({ 0, 3, 3 }));
        }
    }
}

TEST(ReshapeTools, PullingAgainWithoutAimPullsTheOutermostFace)
{
    Scene scene = wall();
    ToolState state;
    for (int pulls = 1; pulls <= 3; pulls++) {
        EXPECT_EQ(press(state, scene, "u", { .cursor = { 0, 2, 2 }, .view = { 1, 0, 0 } }).line, "Pull: 15 changes");
        EXPECT_TRUE(scene.contains({ -pulls, 2, 2 }));
    }
    EXPECT_EQ(scene.size(), 17u + 45);
}

TEST(ReshapeTools, NothingToPullOrPushSaysSo)
{
    Scene scene = wall();
    ToolState state;
    EXPECT_EQ(press(state, scene, "u", { .cursor = { -3, 0, 0 } }).line, "Nothing to pull");
    EXPECT_EQ(press(state, scene, "Shift+u", { .cursor = { -3, 0, 0 } }).line, "Nothing to push");
    EXPECT_EQ(scene.size(), 17u);
}

} // namespace
