#include <VoxmereScene/Scene.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using VoxmereScene::Cell;
using VoxmereScene::Cube;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

Cube cube(int x, int y, int z, std::uint8_t red = 1) { return { { x, y, z }, { red, 2, 3 } }; }

TEST(Scene, ACellHoldsOneCubeAndThePlacingOrderIsKept)
{
    Scene scene;
    EXPECT_TRUE(scene.place(cube(3, 0, 0)));
    EXPECT_TRUE(scene.place(cube(1, 0, 0)));
    // The refused cube has red 9, so the check for red 1 below would catch a refusal that still
    // overwrote the colour.
    EXPECT_FALSE(scene.place(cube(3, 0, 0, 9)));

    EXPECT_EQ(scene.size(), 2u);
    EXPECT_THAT(scene.cubes(), testing::ElementsAre(cube(3, 0, 0), cube(1, 0, 0)));
    ASSERT_NE(scene.cubeAt({ 3, 0, 0 }), nullptr);
    EXPECT_EQ(scene.cubeAt({ 3, 0, 0 })->color.red, 1);
    EXPECT_EQ(scene.cubeAt({ 2, 0, 0 }), nullptr);
}

TEST(Scene, RemovingKeepsTheOrderOfTheRestThroughManyRemovals)
{
    Scene scene;
    for (int x = 0; x < 1000; x++) {
        scene.place(cube(x, 0, 0));
    }
    for (int x = 0; x < 1000; x++) {
        // Leaves cells 7, 17, up to 997: 100 cubes with free slots between them.
        if (x % 10 != 7) {
            EXPECT_TRUE(scene.remove({ x, 0, 0 }));
        }
    }
    EXPECT_FALSE(scene.remove({ 0, 0, 0 }));
    // Cell 0 once had order 0, but placing without an order appends, so it comes back as the last
    // of 101 cubes.
    scene.place(cube(0, 0, 0));

    const auto cubes = scene.cubes();
    ASSERT_EQ(cubes.size(), 101u);
    for (std::size_t index = 0; index < 100; index++) {
        EXPECT_EQ(cubes[index].cell, (Cell { static_cast<int>(index * 10 + 7), 0, 0 }));
        EXPECT_TRUE(scene.contains(cubes[index].cell));
    }
    EXPECT_EQ(cubes.back(), cube(0, 0, 0));
}

TEST(Scene, ARemovedCubePutBackAtItsOrderTakesItsOldPlace)
{
    Scene scene;
    for (int x = 0; x < 5; x++) {
        scene.place(cube(x, 0, 0));
    }
    const auto second = scene.orderOf({ 1, 0, 0 });
    const auto fourth = scene.orderOf({ 3, 0, 0 });
    ASSERT_TRUE(second && fourth);
    EXPECT_EQ(scene.orderOf({ 9, 0, 0 }), std::nullopt);
    scene.remove({ 1, 0, 0 });
    scene.remove({ 3, 0, 0 });
    // Each refusal has one cause: here cell 7 is free but the order belongs to cell 4; next the
    // order is free but cell 2 is held. The successful placement at the fourth order afterwards
    // shows that neither refusal used it up.
    EXPECT_FALSE(scene.place(cube(7, 0, 0), *scene.orderOf({ 4, 0, 0 }))) << "the place is taken";
    EXPECT_FALSE(scene.place(cube(2, 0, 0), *fourth)) << "the cell is taken";

    EXPECT_TRUE(scene.place(cube(3, 0, 0, 8), *fourth));
    EXPECT_TRUE(scene.place(cube(1, 0, 0), *second));
    // The last slot still has order 4, so this cube gets 5 and follows the two put back.
    scene.place(cube(5, 0, 0));

    EXPECT_THAT(scene.cubes(), testing::ElementsAre(cube(0, 0, 0), cube(1, 0, 0), cube(2, 0, 0), cube(3, 0, 0, 8),
                                                    cube(4, 0, 0), cube(5, 0, 0)));
}

TEST(Scene, APlaceThatNoCubeHeldGoesBetweenTheOthers)
{
    Scene scene;
    ASSERT_TRUE(scene.place(cube(1, 0, 0), 10));
    ASSERT_TRUE(scene.place(cube(2, 0, 0), 20));
    // Order 5 goes before both cubes and shifts them; 15 then lands between 10 and 20 and shifts
    // only the latter. The append after that gets 20 + 1 = 21.
    ASSERT_TRUE(scene.place(cube(3, 0, 0), 5));
    ASSERT_TRUE(scene.place(cube(4, 0, 0), 15));
    scene.place(cube(5, 0, 0));
    EXPECT_FALSE(scene.place(cube(6, 0, 0), 15)) << "the place is taken";

    EXPECT_THAT(scene.cubes(),
                testing::ElementsAre(cube(3, 0, 0), cube(1, 0, 0), cube(4, 0, 0), cube(2, 0, 0), cube(5, 0, 0)));
    for (const auto& [x, order] : { std::pair { 1, 10u }, { 2, 20u }, { 3, 5u }, { 4, 15u }, { 5, 21u } }) {
        EXPECT_EQ(scene.orderOf({ x, 0, 0 }), Scene::Order { order }) << "cube " << x;
        // Reading each cube by its cell shows that the index followed the shifts, which the
        // listing alone would not reveal.
        ASSERT_NE(scene.cubeAt({ x, 0, 0 }), nullptr) << "cube " << x;
        EXPECT_EQ(*scene.cubeAt({ x, 0, 0 }), cube(x, 0, 0)) << "cube " << x;
    }
    EXPECT_TRUE(scene.remove({ 1, 0, 0 }));
    EXPECT_EQ(scene.cubeAt({ 2, 0, 0 })->cell, (Cell { 2, 0, 0 }));
    EXPECT_EQ(scene.size(), 4u);
}

TEST(Scene, TheOrdersFollowTheCubesOneForOne)
{
    Scene scene;
    ASSERT_TRUE(scene.place(cube(1, 0, 0), 10));
    ASSERT_TRUE(scene.place(cube(2, 0, 0), 20));
    ASSERT_TRUE(scene.place(cube(3, 0, 0), 5));
    // Order 10 stays in the slots as a free place, and neither listing may show it. The next cube
    // gets 21, after the last slot's 20.
    scene.remove({ 1, 0, 0 });
    scene.place(cube(4, 0, 0));

    EXPECT_THAT(scene.orders(), testing::ElementsAre(5u, 20u, 21u));
    EXPECT_THAT(scene.cubes(), testing::ElementsAre(cube(3, 0, 0), cube(2, 0, 0), cube(4, 0, 0)));
    EXPECT_THAT(Scene().orders(), testing::IsEmpty());
}

TEST(Scene, ARepaintKeepsTheCubesPlace)
{
    Scene scene;
    scene.place(cube(1, 0, 0));
    scene.place(cube(2, 0, 0));
    // A removal followed by a new placement would send the cube to the end; the listing shows it
    // still first, with only its colour changed.
    EXPECT_TRUE(scene.repaint({ 1, 0, 0 }, { 9, 8, 7 }));
    EXPECT_FALSE(scene.repaint({ 3, 0, 0 }, { 9, 8, 7 }));

    EXPECT_THAT(scene.cubes(), testing::ElementsAre(Cube { { 1, 0, 0 }, { 9, 8, 7 } }, cube(2, 0, 0)));
    EXPECT_EQ(scene.cubeAt({ 1, 0, 0 })->color, (VoxmereScene::Color { 9, 8, 7 }));
}

TEST(Scene, ACopyIsASceneOfItsOwn)
{
    Scene scene;
    scene.place(cube(1, 0, 0));
    scene.place(cube(2, 0, 0));
    // The index holds positions rather than pointers, so a copied index fits the copied slots.
    // From here each scene changes separately, and the checks look for changes leaking from one to
    // the other.
    Scene copy = scene;
    scene.remove({ 1, 0, 0 });
    scene.repaint({ 2, 0, 0 }, { 5, 5, 5 });
    copy.place(cube(3, 0, 0));

    EXPECT_THAT(copy.cubes(), testing::ElementsAre(cube(1, 0, 0), cube(2, 0, 0), cube(3, 0, 0)));
    EXPECT_EQ(copy.cubeAt({ 2, 0, 0 })->color.red, 1);
    EXPECT_TRUE(copy.remove({ 1, 0, 0 }));
    Scene moved = std::move(copy);
    EXPECT_THAT(moved.cubes(), testing::ElementsAre(cube(2, 0, 0), cube(3, 0, 0)));
    EXPECT_EQ(moved.cubeAt({ 3, 0, 0 })->cell, (Cell { 3, 0, 0 }));
    // Assigns to a scene that has been moved from, which must then hold the two cubes of its
    // source.
    copy = moved;
    EXPECT_THAT(scene.cubes(), testing::ElementsAre(Cube { { 2, 0, 0 }, { 5, 5, 5 } }));
    EXPECT_EQ(copy.size(), 2u);
}

// Placements, removals, cubes put back at their old places and repaints in a long mixed run, against a plain
// map from order to cube: the order stays right across the tidying that removals and readings bring.
TEST(Scene, TheOrderHoldsThroughALongRunOfEveryKindOfChange)
{
    Scene scene;
    std::map<Scene::Order, Cube> expected;
    std::vector<std::pair<Cube, Scene::Order>> removed;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; step++) {
        // Of ten kinds, 0 to 3 place, 4 to 6 remove, 7 and 8 put a removed cube back and 9
        // repaints. With nothing to put back, 7 and 8 repaint too; with no cubes at all, every
        // kind places.
        const auto kind = random() % 10;
        if (kind < 4 || expected.empty()) {
            // The step is the x coordinate, so a new cube never meets a cell used by an earlier
            // step.
            const Cube placed = cube(step, static_cast<int>(random() % 8), static_cast<std::uint8_t>(step % 200));
            if (scene.place(placed)) {
                // The order is read back from the scene, so the map's ascending keys give the
                // sequence that cubes() must return.
                expected.emplace(*scene.orderOf(placed.cell), placed);
            }
        } else if (kind < 7) {
            auto victim = expected.begin();
            std::advance(victim, random() % expected.size());
            ASSERT_EQ(scene.orderOf(victim->second.cell), victim->first) << "step " << step;
            ASSERT_TRUE(scene.remove(victim->second.cell)) << "step " << step;
            // The order is kept with the cube, since the scene no longer answers orderOf for an
            // empty cell.
            removed.emplace_back(victim->second, victim->first);
            expected.erase(victim);
        } else if (kind < 9 && !removed.empty()) {
            const auto index = random() % removed.size();
            const auto [back, order] = removed[index];
            removed.erase(removed.begin() + static_cast<std::ptrdiff_t>(index));
            if (!scene.contains(back.cell)) {
                ASSERT_TRUE(scene.place(back, order)) << "step " << step;
                expected.emplace(order, back);
            }
        } else if (!expected.empty()) {
            // A reference into the map, so setting the colour changes the expected cube before the
            // scene is repainted to match.
            auto& painted
                = std::next(expected.begin(), static_cast<std::ptrdiff_t>(random() % expected.size()))->second;
            painted.color = { 250, 1, static_cast<std::uint8_t>(step % 256) };
            ASSERT_TRUE(scene.repaint(painted.cell, painted.color));
        }
        // 19999 is not a multiple of 997, so it is named to have the final state compared too.
        if (step % 997 == 0 || step == 19999) {
            std::vector<Cube> inOrder;
            for (const auto& [order, kept] : expected) {
                inOrder.push_back(kept);
            }
            ASSERT_EQ(scene.cubes(), inOrder) << "step " << step;
            ASSERT_EQ(scene.size(), inOrder.size());
        }
        if (!expected.empty() && step % 13 == 0) {
            const auto& [order, kept] = *expected.begin();
            // Every x in the run is at least 0, so cell (-1, -1, 0) is free and only the taken
            // order can cause the refusal. The lookups after it check that the live cube was not
            // overwritten.
            EXPECT_FALSE(scene.place(cube(-1, -1, 0), order)) << "a live cube's place, step " << step;
            ASSERT_NE(scene.cubeAt(kept.cell), nullptr);
            EXPECT_EQ(*scene.cubeAt(kept.cell), kept);
        }
    }
}

TEST(Scene, BoundsHoldEveryCube)
{
    Scene scene;
    EXPECT_FALSE(scene.bounds().has_value());
    // No cube sits at either corner: the highest takes 5, 3 and 16777216 from three different
    // cubes, so each axis has to be tracked on its own.
    scene.place(cube(5, -2, 7));
    scene.place(cube(-16777216, 3, 0));
    scene.place(cube(0, 0, 16777216));

    const auto bounds = scene.bounds();
    ASSERT_TRUE(bounds.has_value());
    EXPECT_EQ(bounds->lowest, (Cell { -16777216, -2, 0 }));
    EXPECT_EQ(bounds->highest, (Cell { 5, 3, 16777216 }));
}

// Each step changes the scene and gives the lowest layer expected after it.
TEST(Scene, TheLowestLayerFollowsEveryPlacementAndRemoval)
{
    enum class Change { place, remove };
    struct Step {
        Change change;
        Cell cell;
        std::optional<int> lowestY;
    };
    const std::vector<Step> steps = {
        { Change::place, { 0, 3, 0 }, 3 },
        { Change::place, { 1, -2, 0 }, -2 },
        // A second cube in the lowest layer, then the first one placed again: the layer holds two cubes.
        { Change::place, { 2, -2, 5 }, -2 },
        { Change::place, { 1, -2, 0 }, -2 },
        { Change::remove, { 1, -2, 0 }, -2 },
        // Free cells, one of them in the lowest layer, are taken out without a change.
        { Change::remove, { 1, -2, 0 }, -2 },
        { Change::remove, { 9, -9, 9 }, -2 },
        // The last cube of the lowest layer leaves: the next layer up is the lowest.
        { Change::remove, { 2, -2, 5 }, 3 },
        { Change::place, { 0, INT_MIN, 0 }, INT_MIN },
        { Change::place, { 0, INT_MAX, 0 }, INT_MIN },
        { Change::remove, { 0, INT_MIN, 0 }, 3 },
        { Change::remove, { 0, 3, 0 }, INT_MAX },
        { Change::remove, { 0, INT_MAX, 0 }, std::nullopt },
        // Emptied, the scene starts afresh.
        { Change::place, { 4, 7, 4 }, 7 },
    };
    Scene scene;
    for (const auto& step : steps) {
        if (step.change == Change::place) {
            scene.place({ step.cell, { 1, 2, 3 } });
        } else {
            scene.remove(step.cell);
        }
        EXPECT_EQ(scene.lowestY(), step.lowestY) << (step.change == Change::place ? "placed at " : "removed at ")
                                                 << step.cell.x << "," << step.cell.y << "," << step.cell.z;
    }
}

// Cubes placed, repainted and removed at random in a small block through take, so that cells are taken again and
// layers empty and fill up often, until the scene is empty.
TEST(Scene, TheLowestLayerMatchesAWalkOverTheCubesAfterAnyChanges)
{
    Scene scene;
    std::set<std::tuple<int, int, int>> cells;
    const auto lowestByWalk = [&cells]() -> std::optional<int> {
        if (cells.empty()) {
            return std::nullopt;
        }
        return std::get<1>(*std::min_element(cells.begin(), cells.end(), [](const auto& one, const auto& other) {
            return std::get<1>(one) < std::get<1>(other);
        }));
    };
    std::mt19937 random(13);
    std::uniform_int_distribution<int> coordinate(-3, 3);
    std::bernoulli_distribution placing(0.55);
    for (int change = 0; change < 3000; change++) {
        const Cell cell { coordinate(random), coordinate(random), coordinate(random) };
        if (placing(random)) {
            scene.take({ cell, std::nullopt, VoxmereScene::Color { static_cast<std::uint8_t>(change % 7), 0, 0 } });
            cells.insert({ cell.x, cell.y, cell.z });
        } else {
            scene.take({ cell, std::nullopt, std::nullopt });
            cells.erase({ cell.x, cell.y, cell.z });
        }
        ASSERT_EQ(scene.lowestY(), lowestByWalk()) << "after change " << change;
        ASSERT_EQ(scene.size(), cells.size());
    }
    ASSERT_FALSE(cells.empty());
    while (!cells.empty()) {
        const auto [x, y, z] = *cells.begin();
        scene.take({ { x, y, z }, std::nullopt, std::nullopt });
        cells.erase(cells.begin());
        ASSERT_EQ(scene.lowestY(), lowestByWalk()) << "emptying, " << cells.size() << " left";
    }
    EXPECT_EQ(scene.lowestY(), std::nullopt);
}

// What take says it changed, whatever the change says the cell held: the colour before from the scene, and the
// cube's place in the order, which a removed cube placed again with it takes back.
TEST(Scene, TakeSaysWhatItChangedAndPutsARemovedCubeBackInItsPlace)
{
    constexpr VoxmereScene::Color red { 255, 0, 0 };
    constexpr VoxmereScene::Color blue { 0, 0, 255 };
    Scene scene;
    scene.place(cube(1, 0, 0));
    scene.place(cube(2, 0, 0));
    scene.place(cube(3, 0, 0));

    const auto removed = scene.take({ { 2, 0, 0 }, red, std::nullopt });
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->change, (SceneChange { { 2, 0, 0 }, cube(2, 0, 0).color, std::nullopt }));
    EXPECT_EQ(removed->order, 1u);
    EXPECT_EQ(scene.lowestY(), 0);

    const auto repainted = scene.take({ { 3, 0, 0 }, std::nullopt, blue });
    ASSERT_TRUE(repainted.has_value());
    EXPECT_EQ(repainted->change, (SceneChange { { 3, 0, 0 }, cube(3, 0, 0).color, blue }));
    EXPECT_EQ(repainted->order, 2u);

    const auto back = scene.take({ { 2, 0, 0 }, std::nullopt, red }, removed->order);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->change, (SceneChange { { 2, 0, 0 }, std::nullopt, red }));
    EXPECT_EQ(back->order, 1u);
    EXPECT_THAT(scene.cubes(),
                testing::ElementsAre(cube(1, 0, 0), Cube { { 2, 0, 0 }, red }, Cube { { 3, 0, 0 }, blue }));

    // A place that another cube holds leaves the new one at the end.
    const auto atEnd = scene.take({ { 4, 0, 0 }, std::nullopt, red }, 0);
    ASSERT_TRUE(atEnd.has_value());
    EXPECT_EQ(atEnd->order, 3u);

    // Nothing to change, and a model the scene does not hold: nothing taken.
    EXPECT_EQ(scene.take({ { 4, 0, 0 }, std::nullopt, red }), std::nullopt);
    EXPECT_EQ(scene.take({ { 9, 0, 0 }, std::nullopt, std::nullopt }), std::nullopt);
    EXPECT_EQ(scene.take({ { 9, 0, 0 }, std::nullopt, red, 7 }), std::nullopt);
    EXPECT_EQ(scene.take({ { 1, 0, 0 }, std::nullopt, std::nullopt, 7 }), std::nullopt);
    EXPECT_EQ(scene.size(), 4u);
}

TEST(Scene, AnEmptySceneHoldsTheFirstModelShownInPlace)
{
    const Scene scene;
    ASSERT_EQ(scene.models().size(), 1u);
    EXPECT_EQ(scene.models().front(), VoxmereScene::Model {});
    EXPECT_TRUE(scene.models().front().shown);
    EXPECT_NE(scene.model(VoxmereScene::Model::first), nullptr);
    EXPECT_EQ(scene.model(1), nullptr);
}

// Cubes are the scene's, one a cell, each of one model: a change acts on its own model's cubes only.
TEST(Scene, ChangesOfAModelActOnItsOwnCubesOnly)
{
    constexpr VoxmereScene::Color red { 255, 0, 0 };
    Scene scene;
    const auto head = scene.addModel({ 9, "Head", false, { 1, 2, 3 } });
    EXPECT_EQ(head, 1);
    ASSERT_EQ(scene.models().size(), 2u);
    EXPECT_EQ(scene.models().back(), (VoxmereScene::Model { 1, "Head", false, { 1, 2, 3 } }));
    EXPECT_EQ(scene.addModel({}), 2);

    scene.place(cube(0, 0, 0));
    ASSERT_TRUE(scene.take({ { 1, 0, 0 }, std::nullopt, red, head }).has_value());
    EXPECT_EQ(scene.modelOf({ 0, 0, 0 }), VoxmereScene::Model::first);
    EXPECT_EQ(scene.modelOf({ 1, 0, 0 }), head);
    EXPECT_EQ(scene.modelOf({ 2, 0, 0 }), std::nullopt);

    // Another model's cube is neither removed, repainted nor placed over.
    EXPECT_EQ(scene.take({ { 1, 0, 0 }, std::nullopt, std::nullopt }), std::nullopt);
    EXPECT_EQ(scene.take({ { 0, 0, 0 }, std::nullopt, red, head }), std::nullopt);
    std::vector<VoxmereScene::ModelId> models;
    scene.forEachCube([&models](const Cube&, VoxmereScene::ModelId model) { models.push_back(model); });
    EXPECT_THAT(models, testing::ElementsAre(VoxmereScene::Model::first, head));

    const auto removed = scene.take({ { 1, 0, 0 }, std::nullopt, std::nullopt, head });
    ASSERT_TRUE(removed.has_value());
    EXPECT_EQ(removed->change, (SceneChange { { 1, 0, 0 }, red, std::nullopt, head }));
    EXPECT_EQ(scene.size(), 1u);
}

} // namespace

namespace {

// A model is added at its place, changed or removed whole; what would leave the models wrong is not taken.
TEST(Scene, AModelChangeIsTakenOnlyWhereItFits)
{
    using VoxmereScene::Model;
    using VoxmereScene::ModelChange;
    const Model first {};
    const Model head { 5, "Head", true, { 1, 2, 3 } };
    Model hiddenHead = head;
    hiddenHead.shown = false;
    Scene scene;
    const struct {
        const char* name;
        ModelChange change;
        bool taken;
        std::vector<VoxmereScene::ModelId> ids;
    } changes[] = {
        { "an addition past the end", { 2, std::nullopt, head }, false, { 0 } },
        { "an addition", { 1, std::nullopt, head }, true, { 0, 5 } },
        { "an addition of a number held", { 0, std::nullopt, head }, false, { 0, 5 } },
        { "hiding", { 1, head, hiddenHead }, true, { 0, 5 } },
        { "hiding what is hidden", { 1, hiddenHead, hiddenHead }, false, { 0, 5 } },
        { "a change from what the model is not", { 1, head, hiddenHead }, false, { 0, 5 } },
        { "a change of the number", { 0, first, head }, false, { 0, 5 } },
        { "a removal of a model with a cube", { 0, first, std::nullopt }, false, { 0, 5 } },
        { "a removal", { 1, hiddenHead, std::nullopt }, true, { 0 } },
        { "a removal of the last model", { 0, first, std::nullopt }, false, { 0 } },
        { "an addition before the first", { 0, std::nullopt, head }, true, { 5, 0 } },
    };
    scene.place(cube(0, 0, 0));
    for (const auto& test : changes) {
        SCOPED_TRACE(test.name);
        const auto taken = scene.take(test.change);
        EXPECT_EQ(taken, test.taken ? std::optional(test.change) : std::nullopt);
        std::vector<VoxmereScene::ModelId> ids;
        for (const auto& model : scene.models()) {
            ids.push_back(model.id);
        }
        EXPECT_EQ(ids, test.ids);
    }
    EXPECT_EQ(scene.freeModelId(), 6) << "a new model's number is above every number the scene has had";
    EXPECT_TRUE(scene.showsCubeAt({ 0, 0, 0 }));
    scene.take(ModelChange { 1, first, Model { 0, "", false, {} } });
    EXPECT_FALSE(scene.showsCubeAt({ 0, 0, 0 })) << "a hidden model's cube is not shown";
    EXPECT_TRUE(scene.contains({ 0, 0, 0 }));
}

} // namespace
