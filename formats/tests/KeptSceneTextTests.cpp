/*
 * Checks that a text which follows a scene's edits stays equal to the one the writer makes from
 * the whole scene. Each step goes the same way: make carries out the edits on the scene and lists
 * the changes, apply gets the changed scene with that list, and the text is compared with a fresh
 * write. A table of steps tries single situations and a random run mixes them. The last two tests
 * look at a text that someone else still holds and at changes that do not fit the text.
 */
#include <VoxmereFormats/JsonSceneWriter.h>
#include <VoxmereFormats/KeptSceneText.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using VoxmereFormats::JsonSceneWriter;
using VoxmereFormats::KeptSceneText;
using VoxmereScene::Cell;
using VoxmereScene::Color;
using VoxmereScene::Cube;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

// What a user's edit asks of one cell: a colour, or none to free it; a cube put back by an undo goes to its old
// place in the order.
struct Edit {
    Cell cell;
    std::optional<Color> after;
    // Looked at only when an empty cell gets a colour. The default lets the other edits be written
    // with just a cell and a colour.
    std::optional<Scene::Order> backTo = std::nullopt;
};

// Makes the edits as the editor does and says what changed; an edit that leaves its cell as it is changes nothing.
std::vector<SceneChange> make(Scene& scene, const std::vector<Edit>& edits)
{
    std::vector<SceneChange> changes;
    for (const auto& [cell, after, backTo] : edits) {
        const Cube* cube = scene.cubeAt(cell);
        std::optional<Color> before;
        if (cube) {
            // Copied before the scene is changed, because the change must still tell the old
            // colour afterwards.
            before = cube->color;
        }
        // Freeing an empty cell ends here as well, since both sides are then none.
        if (before == after) {
            continue;
        }
        // A held cell is repainted and backTo is ignored. An empty cell is first tried at backTo,
        // and if the scene refuses that place, the cube is placed without naming one.
        if (!after) {
            scene.remove(cell);
        } else if (before) {
            scene.repaint(cell, *after);
        } else if (!backTo || !scene.place({ cell, *after }, *backTo)) {
            scene.place({ cell, *after });
        }
        // One change for each edit that had an effect, in the order made: put(4), take(4) on an
        // empty cell gives none to red, then red to none.
        changes.push_back({ cell, before, after });
    }
    return changes;
}

constexpr Color red { 255, 0, 0 };
constexpr Color black { 0, 0, 0 };
constexpr Color white { 255, 255, 255 };

Edit put(int x, Color color = red) { return { { x, 0, 0 }, color }; }
Edit take(int x) { return { { x, 0, 0 }, std::nullopt }; }
Edit putBack(int x, Scene::Order order, Color color = red) { return { { x, 0, 0 }, color, order }; }

// Cubes 0 to count - 1 along x, in places 0 to count - 1, with colours of every length.
Scene row(int count)
{
    Scene scene;
    for (int x = 0; x < count; x++) {
        // This cube is gone again two lines on, and the lasting one is set at an odd place. So
        // row(3) holds its cubes at places 1, 3 and 5, and place 0 and the gaps between them stay
        // free for the steps to use.
        scene.place({ { x, -x * 1000, 7 }, { static_cast<std::uint8_t>(x * 50), 0, static_cast<std::uint8_t>(x) } });
        scene.remove({ x, -x * 1000, 7 });
        // The red part wraps at 256: cube 5 gets 250, cube 6 gets 300 - 256 = 44.
        scene.place({ { x, 0, 0 }, { static_cast<std::uint8_t>(x * 50), 0, static_cast<std::uint8_t>(x) } }, x * 2 + 1);
    }
    return scene;
}

// Cubes along x from 10000 on, or the step that takes them away again, last first as an undo does.
std::vector<Edit> fill(int count)
{
    std::vector<Edit> edits;
    for (int x = 10000; x < 10000 + count; x++) {
        // Red is the low byte of x, so neighbours differ: 10000 gives 16, 10001 gives 17, and
        // 10240 is back at 0.
        edits.push_back(put(x, { static_cast<std::uint8_t>(x), 1, 2 }));
    }
    return edits;
}

std::vector<Edit> unfill(int count)
{
    std::vector<Edit> edits;
    for (int x = 10000 + count - 1; x >= 10000; x--) {
        edits.push_back(take(x));
    }
    return edits;
}

struct StepsCase {
    const char* name;
    int cubes;
    // Each inner list is one step, whose changes reach apply together.
    std::vector<std::vector<Edit>> steps;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const StepsCase& testCase, std::ostream* stream) { *stream << testCase.name; }

class KeptSceneTextSteps : public testing::TestWithParam<StepsCase> { };

TEST_P(KeptSceneTextSteps, TheTextIsTheWritersAfterEveryStep)
{
    const StepsCase& test = GetParam();
    Scene scene = row(test.cubes);
    KeptSceneText kept(scene);
    ASSERT_EQ(kept.text(), JsonSceneWriter::write(scene)) << test.name << ", as made";
    // Each step builds on the scene and the text the one before left, so ASSERT ends the case at
    // the first difference; later ones would only repeat it.
    for (std::size_t step = 0; step < test.steps.size(); step++) {
        kept.apply(scene, make(scene, test.steps[step]));
        ASSERT_EQ(kept.text(), JsonSceneWriter::write(scene)) << test.name << ", step " << step;
    }
}

// The row's cube x stands in place x * 2 + 1.
INSTANTIATE_TEST_SUITE_P(
    Steps, KeptSceneTextSteps,
    testing::Values(
        StepsCase { "an empty scene", 0, {} },
        StepsCase { "the first cube of an empty scene, taken away", 0, { { put(1) }, { take(1) } } },
        StepsCase { "placements at the end", 3, { { put(5) }, { put(6), put(7, white) } } },
        StepsCase { "the first removed", 4, { { take(0) }, { take(1) } } },
        StepsCase { "one in the middle removed", 4, { { take(2) } } },
        StepsCase { "the last removed", 4, { { take(3) }, { take(2) } } },
        StepsCase { "the only cube removed", 1, { { take(0) } } },
        StepsCase { "every cube removed, then one placed", 3, { { take(1), take(0), take(2) }, { put(9) } } },
        StepsCase { "a placement after the last was removed", 3, { { take(2) }, { put(9) } } },
        StepsCase { "an undone removal of the first", 4, { { take(0) }, { putBack(0, 1) } } },
        StepsCase { "an undone removal in the middle", 4, { { take(2) }, { put(8) }, { putBack(2, 5) } } },
        StepsCase { "an undone removal of the last", 4, { { take(3) }, { putBack(3, 7) } } },
        StepsCase { "an undone removal of the only cube", 1, { { take(0) }, { putBack(0, 1) } } },
        StepsCase { "removals undone in another order",
                    5,
                    { { take(1), take(3), take(0) }, { putBack(3, 7) }, { putBack(0, 1), putBack(1, 3) } } },
        StepsCase { "repaints longer and shorter",
                    3,
                    { { put(0, white) }, { put(2, black) }, { put(1, white), put(1, black) } } },
        StepsCase { "a cube placed and removed in one step", 2, { { put(4), take(4) }, { put(5) } } },
        StepsCase { "a cube removed and put back in one step", 3, { { take(1), putBack(1, 3, white) } } },
        StepsCase { "a place between others that no cube held",
                    0,
                    { { putBack(1, 10) }, { putBack(2, 20) }, { putBack(3, 15) }, { take(3) } } },
        StepsCase { "a place that the loaded scene left free", 3, { { putBack(7, 0) }, { put(8) } } },
        StepsCase { "a fill that changes much of the scene, and its undo", 100, { fill(2000), unfill(2000) } },
        StepsCase { "a fill of many cubes but a small part of the scene", 6000, { fill(1100), unfill(1100) } },
        StepsCase { "a fill",
                    2,
                    { { put(10), put(11), put(12), put(13), put(14), put(15), put(16), put(17) },
                      { take(12), take(0), take(17) } } }),
    [](const testing::TestParamInfo<StepsCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a test's name, and each name
        // must be unique. Every other character becomes its own underscore, so a comma and a space
        // give two.
        std::string name = info.param.name;
        for (char& character : name) {
            // The cast matters because isalnum is undefined for a negative char.
            if (!std::isalnum(static_cast<unsigned char>(character))) {
                character = '_';
            }
        }
        return name;
    });

// Many random steps of every kind on a small grid, where cells meet often, against the writer after each.
TEST(KeptSceneText, FollowsManyRandomStepsAsTheWriterWritesThem)
{
    // A fixed seed gives the same steps in every run, so a failing step number can be reached
    // again.
    std::mt19937 random(2026);
    Scene scene;
    KeptSceneText kept(scene);
    std::vector<std::pair<Cube, Scene::Order>> removed;
    const auto anyColor = [&] {
        // About a third of the reds are drawn below 10, so that repaints often change how many
        // digits the colour needs.
        return Color { static_cast<std::uint8_t>(random() % 3 == 0 ? random() % 10 : random() % 256),
                       static_cast<std::uint8_t>(random() % 256), static_cast<std::uint8_t>(random() % 256) };
    };
    for (int step = 0; step < 3000; step++) {
        std::vector<Edit> edits;
        for (int edit = 1 + static_cast<int>(random() % 4); edit > 0; edit--) {
            // 5 by 4 by 5 values make 100 cells, few enough for the steps to keep hitting held
            // ones. The negative coordinates vary the length of the written numbers.
            const Cell cell { static_cast<int>(random() % 5) - 2, static_cast<int>(random() % 4),
                              static_cast<int>(random() % 5) * -1000 };
            const unsigned kind = random() % 6;
            // With nothing to put back, kind 0 goes on to the next test and may become a removal.
            // A removal that hits an empty cell becomes a placement.
            if (kind == 0 && !removed.empty()) {
                const std::size_t back = random() % removed.size();
                // The cell or the place may have been taken since the removal; make then repaints,
                // skips the edit or places the cube without its old place.
                edits.push_back({ removed[back].first.cell, removed[back].first.color, removed[back].second });
                removed.erase(removed.begin() + static_cast<std::ptrdiff_t>(back));
            } else if (kind <= 2 && scene.contains(cell)) {
                // The scene does not change until the step's edits are complete, so a cell can be
                // chosen for removal twice. make skips the second one, but the cube is then in
                // this list twice.
                removed.push_back({ *scene.cubeAt(cell), *scene.orderOf(cell) });
                edits.push_back({ cell, std::nullopt });
            } else {
                edits.push_back({ cell, anyColor() });
            }
        }
        kept.apply(scene, make(scene, edits));
        ASSERT_EQ(kept.text(), JsonSceneWriter::write(scene)) << "step " << step;
    }
    EXPECT_GT(scene.size(), 10u) << "the steps leave a scene to compare";
}

TEST(KeptSceneText, ATextStillSharedStaysAsItWasAndAnUnsharedOneChangesInPlace)
{
    Scene scene = row(3);
    KeptSceneText kept(scene);
    const auto held = kept.shared();
    // A copy of the characters, since comparing held with itself would not show a change.
    const std::string asHeld = *held;

    kept.apply(scene, make(scene, { take(1), put(1, white) }));

    EXPECT_EQ(*held, asHeld);
    EXPECT_EQ(kept.text(), JsonSceneWriter::write(scene));
    // held still refers to the earlier text, so this one belongs to kept alone. Its address must
    // survive the next apply, which shows that the text was edited and not replaced.
    const std::string* unshared = &kept.text();
    kept.apply(scene, make(scene, { put(4) }));
    EXPECT_EQ(&kept.text(), unshared);
    EXPECT_EQ(kept.text(), JsonSceneWriter::write(scene));
}

// Changes that another scene made, handed with that scene: the text is then that scene's.
TEST(KeptSceneText, ChangesThatTheTextDoesNotMatchMakeItAnewFromTheScene)
{
    // This scene has neither cube 0 nor cube 2 of the row, so no single change below leads from
    // the row to it. Only a text made from this scene can match.
    Scene other;
    // Cube 5 in the place of the row's cube 0.
    other.place({ { 5, 0, 0 }, white }, 1);
    other.place({ { 1, 0, 0 }, black });
    const struct {
        const char* name;
        SceneChange change;
    } cases[] = {
        { "a removal of a cube it lacks", { { 9, 0, 0 }, red, std::nullopt } },
        { "a repaint of a cube it lacks", { { 9, 0, 0 }, red, white } },
        { "a placement in a cell it holds", { { 1, 0, 0 }, std::nullopt, black } },
        { "a placement in a place an entry holds", { { 5, 0, 0 }, std::nullopt, white } },
    };
    for (const auto& [name, change] : cases) {
        Scene scene = row(3);
        KeptSceneText kept(scene);
        // Gets the other scene, not the one the text was made from.
        kept.apply(other, std::vector { change });
        EXPECT_EQ(kept.text(), JsonSceneWriter::write(other)) << name;
    }
}

} // namespace
