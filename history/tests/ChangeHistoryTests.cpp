#include <VoxmereHistory/ChangeHistory.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Voxmere::ChangeHistory;
using Voxmere::RecordedChange;

// The README gives the history's bound as changes of this size.
constexpr std::size_t changeBytes = 32;

// Change number n stands in cell (n, -n, 7); odd numbers are removals.
RecordedChange change(int n)
{
    // The red channel keeps only the low 8 bits of n, so colours repeat every 256 changes while
    // the cells stay distinct.
    const VoxmereScene::Color color { static_cast<std::uint8_t>(n), 255, 0 };
    const bool removal = n % 2 != 0;
    // A removal fills only the first of the two optional colours, a placement only the second.
    return {
        { { n, -n, 7 }, removal ? std::optional(color) : std::nullopt, removal ? std::nullopt : std::optional(color) },
        static_cast<VoxmereScene::Scene::Order>(n) * 3
    };
}

// A step of `count` changes numbered from n on.
ChangeHistory::Step step(int n, int count = 1)
{
    ChangeHistory::Step changes;
    for (int index = 0; index < count; index++) {
        changes.push_back(change(n + index));
    }
    return changes;
}

// The first change's number, 0 for none.
int number(const std::optional<ChangeHistory::Step>& step) { return step ? step->front().change.cell.x : 0; }

// Every call in order: "u" for undo, "r" for redo, "N" for recording a step of change N alone, "N*C" for
// a step of C changes from N on; the results of the undos and redos, the first change of the step or 0.
std::vector<int> run(ChangeHistory& history, const std::vector<std::string>& calls)
{
    std::vector<int> results;
    for (const std::string& call : calls) {
        if (call == "u") {
            results.push_back(number(history.undo()));
        } else if (call == "r") {
            results.push_back(number(history.redo()));
        } else {
            // For "10*3", stoi stops at the star and gives 10, and the rest gives the count 3.
            // "2*0" makes an empty step.
            const auto times = call.find('*');
            history.record(step(std::stoi(call), times == std::string::npos ? 1 : std::stoi(call.substr(times + 1))));
        }
    }
    return results;
}

TEST(ChangeHistoryTest, UndoAndRedoWalkTheStepsBackAndForth)
{
    struct Case {
        const char* name;
        std::size_t limitInChanges;
        std::vector<std::string> calls;
        std::vector<int> results;
    };
    // In the case that drops the redo after forgetting, five records with room for three leave 3,
    // 4, 5. Two undos and the record of 6 leave 3, 6, and 7 fills the room again. The undos then
    // give 7, 6, 3, 0 and the redos 3, 6, 7, 0.
    const std::vector<Case> cases = {
        { "nothing recorded", 10, { "u", "r" }, { 0, 0 } },
        { "back past the first and forward past the last",
          10,
          { "1", "2", "3", "u", "u", "u", "u", "r", "r", "r", "r" },
          { 3, 2, 1, 0, 1, 2, 3, 0 } },
        { "a record after an undo drops the redo",
          10,
          { "1", "2", "3", "u", "u", "4", "r", "u", "u", "u" },
          { 3, 2, 0, 4, 1, 0 } },
        { "the oldest are forgotten past the limit",
          3,
          { "1", "2", "3", "4", "5", "u", "u", "u", "u", "r" },
          { 5, 4, 3, 0, 3 } },
        { "dropping the redo after the oldest were forgotten",
          3,
          { "1", "2", "3", "4", "5", "u", "u", "6", "7", "u", "u", "u", "u", "r", "r", "r", "r" },
          { 5, 4, 7, 6, 3, 0, 3, 6, 7, 0 } },
        { "steps of several changes go back and forth whole",
          10,
          { "1*3", "4", "5*2", "u", "u", "u", "u", "r", "r", "r", "r" },
          { 5, 4, 1, 0, 1, 4, 5, 0 } },
        { "a step forgets as many of the oldest as it needs room for",
          5,
          { "1", "2", "3", "4", "10*3", "u", "u", "u", "u" },
          { 10, 4, 3, 0 } },
        { "a step larger than the limit is kept whole and alone",
          5,
          { "1", "2", "10*8", "u", "u", "r", "20", "u", "u" },
          { 10, 0, 10, 20, 0 } },
        { "an empty step is not recorded", 5, { "1", "2*0", "u", "u" }, { 1, 0 } },
    };
    for (const auto& c : cases) {
        ChangeHistory history(c.limitInChanges * changeBytes);
        EXPECT_EQ(run(history, c.calls), c.results) << c.name;
        // The largest step in the table has 8 changes and may exceed its limit, so the bound is
        // never taken below 8 changes.
        EXPECT_LE(history.storageBytes(), std::max<std::size_t>(c.limitInChanges, 8) * changeBytes) << c.name;
    }
}

TEST(ChangeHistoryTest, HandsBackTheStepAsRecordedAndAsRedone)
{
    ChangeHistory history;
    // The order needs more than 32 bits and one coordinate is negative, so a narrower or unsigned
    // copy would not compare equal.
    ChangeHistory::Step recorded
        = { { { { -3, 16777216, 0 }, VoxmereScene::Color { 12, 34, 56 }, std::nullopt }, 4000000000000ull },
            change(2),
            change(4) };
    history.record(recorded);
    // The undo right after it must give the same step, which shows that looking ahead does not
    // move the history.
    EXPECT_EQ(history.nextUndo(), recorded);
    EXPECT_EQ(history.undo(), recorded);
    EXPECT_EQ(history.nextUndo(), std::nullopt);
    EXPECT_EQ(history.nextRedo(), recorded);
    EXPECT_EQ(history.redo(), recorded);

    recorded[0].order = 17;
    // Has to follow a redo, as it overwrites the last applied step. The next undo then hands out
    // the order 17.
    history.replaceRedone(recorded);
    EXPECT_EQ(history.undo(), recorded);
    EXPECT_EQ(history.redo(), recorded);
    // The last applied step has 3 changes and this one has 1.
    EXPECT_THROW(history.replaceRedone(step(1)), std::runtime_error) << "a step of another size";
}

TEST(ChangeHistoryTest, AHundredThousandChangesStayWithinTheirBound)
{
    const std::size_t bound = ChangeHistory::defaultByteLimit;
    ASSERT_EQ(bound, 100000 * changeBytes);
    ChangeHistory history;
    std::size_t largest = 0;
    const int recorded = 250000;
    for (int n = 1; n <= recorded; n++) {
        history.record(step(n));
        if (n == 10) {
            EXPECT_LE(history.storageBytes(), 10 * changeBytes) << "a short history takes little room";
        }
        // Taken after each record, so that a bound exceeded only for a while would show as well.
        largest = std::max(largest, history.storageBytes());
    }
    EXPECT_LE(largest, bound);
    // Each step holds one change, so the steps 150001 to 250000 remain.
    EXPECT_EQ(history.undoableCount(), 100000u);

    // Back through every kept step, newest first, and no further.
    int expected = recorded;
    while (auto undone = history.undo()) {
        ASSERT_EQ(*undone, step(expected));
        expected--;
    }
    // The loop ends at the first empty result, with expected one below the oldest kept step:
    // 150000.
    EXPECT_EQ(expected, recorded - 100000);
    EXPECT_EQ(history.redoableCount(), 100000u);
    for (int n = expected + 1; n <= recorded; n++) {
        ASSERT_EQ(number(history.redo()), n);
    }
    EXPECT_EQ(history.redo(), std::nullopt);
}

TEST(ChangeHistoryTest, OneBigStepNeitherOverflowsNorEmptiesTheHistory)
{
    ChangeHistory history;
    history.record(step(1));
    // 65536 changes and the single one before them make 65537, below the 100000 that fit.
    history.record(step(2, 64 * 64 * 16));
    EXPECT_EQ(history.undoableCount(), 2u) << "a step within the bound keeps the older ones";
    // 262144 changes exceed the bound on their own, so both older steps are forgotten and this one
    // stays whole.
    history.record(step(3, 64 * 64 * 64));
    EXPECT_EQ(history.undoableCount(), 1u);
    EXPECT_EQ(history.storageBytes(), 64 * 64 * 64 * changeBytes);
    EXPECT_EQ(number(history.undo()), 3);
    EXPECT_EQ(history.undo(), std::nullopt);
    // The redo must bring back the step undone above in full, although it is larger than the
    // limit.
    EXPECT_EQ(history.redo()->size(), 64u * 64 * 64);
}

} // namespace

namespace {

// A step of models is one step among the others: undone and redone in its turn, forgotten when it is the oldest
// past the bound, dropped with the undone steps when a new one is recorded.
TEST(ChangeHistoryTest, AStepOfModelsTakesItsTurnAmongTheStepsOfCubes)
{
    const VoxmereScene::Model head { 1, "Head", true, {} };
    const ChangeHistory::ModelStep added { { 1, std::nullopt, head } };
    ChangeHistory history(4 * changeBytes + sizeof(VoxmereScene::ModelChange));
    history.record(step(2));
    history.record(added);
    history.record(step(4, 2));
    EXPECT_EQ(history.modelsOfNextUndo(), std::nullopt);
    EXPECT_EQ(number(history.undo()), 4);
    EXPECT_EQ(history.modelsOfNextUndo(), added);
    EXPECT_EQ(history.undo(), ChangeHistory::Step {}) << "a step of models holds no cubes";
    EXPECT_EQ(history.modelsOfNextRedo(), added);
    EXPECT_EQ(number(history.undo()), 2);
    EXPECT_EQ(history.undo(), std::nullopt);
    EXPECT_EQ(number(history.redo()), 2);
    EXPECT_EQ(history.redo(), ChangeHistory::Step {});
    EXPECT_EQ(history.modelsOfNextRedo(), std::nullopt);
    EXPECT_EQ(number(history.redo()), 4);

    // Past the bound the oldest go, the step of models among them.
    history.record(step(8));
    EXPECT_EQ(history.undoableCount(), 3u);
    history.record(step(10));
    EXPECT_EQ(history.undoableCount(), 3u);
    EXPECT_EQ(run(history, { "u", "u", "u", "u" }), (std::vector<int> { 10, 8, 4, 0 }));

    // Recorded after an undo, a new step drops the step of models that could have been redone.
    ChangeHistory dropping;
    dropping.record(step(2));
    dropping.record(added);
    dropping.undo();
    dropping.record(step(6));
    EXPECT_EQ(dropping.redoableCount(), 0u);
    dropping.record(added);
    EXPECT_EQ(dropping.modelsOfNextUndo(), added);
    EXPECT_EQ(dropping.undo(), ChangeHistory::Step {});
    EXPECT_EQ(run(dropping, { "u", "u", "u" }), (std::vector<int> { 6, 2, 0 }));
}

} // namespace

namespace {

// Outlines name the steps round the present, nearest first, the change of a step of one, and no more than asked.
TEST(ChangeHistoryOutlines, NameTheStepsRoundThePresentNearestFirst)
{
    ChangeHistory history;
    history.record(step(1));
    history.record(step(10, 3));
    history.record(step(20));
    history.record(step(30, 2));
    history.undo();
    history.undo();
    const auto sizes = [](const std::vector<ChangeHistory::Outline>& outlines) {
        std::vector<std::size_t> changes;
        for (const auto& outline : outlines) {
            changes.push_back(outline.changes);
        }
        return changes;
    };
    const auto undos = history.undoOutlines(5);
    EXPECT_EQ(sizes(undos), (std::vector<std::size_t> { 3, 1 }));
    EXPECT_FALSE(undos[0].only);
    EXPECT_EQ(undos[1].only, change(1));
    const auto redos = history.redoOutlines(5);
    EXPECT_EQ(sizes(redos), (std::vector<std::size_t> { 1, 2 }));
    EXPECT_EQ(redos[0].only, change(20));
    EXPECT_EQ(sizes(history.undoOutlines(1)), std::vector<std::size_t> { 3 });
    EXPECT_EQ(sizes(history.redoOutlines(0)), std::vector<std::size_t> {});
    // Looking moves nothing.
    EXPECT_EQ(history.undoableCount(), 2U);
    EXPECT_EQ(history.nextRedo(), step(20));
}

} // namespace
