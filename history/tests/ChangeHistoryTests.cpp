#include <VoxmereHistory/ChangeHistory.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using Voxmere::ChangeHistory;
using Voxmere::SceneChange;

// Change number n stands in cell (n, -n, 7); odd numbers are removals.
SceneChange change(int n) { return SceneChange { n, -n, 7, static_cast<std::uint8_t>(n), 255, 0, n % 2 == 0 }; }

std::optional<int> number(std::optional<SceneChange> change)
{
    return change ? std::optional<int>(change->x) : std::nullopt;
}

// Every call in order: "u" for undo, "r" for redo, a number for recording that change; the results of the
// undos and redos, with 0 for none.
std::vector<int> run(ChangeHistory& history, const std::vector<const char*>& calls)
{
    std::vector<int> results;
    for (std::string call : calls) {
        if (call == "u") {
            results.push_back(number(history.undo()).value_or(0));
        } else if (call == "r") {
            results.push_back(number(history.redo()).value_or(0));
        } else {
            history.record(change(std::stoi(call)));
        }
    }
    return results;
}

TEST(ChangeHistoryTest, UndoAndRedoWalkTheChangesBackAndForth)
{
    struct Case {
        const char* name;
        std::size_t limit;
        std::vector<const char*> calls;
        std::vector<int> results;
    };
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
        { "dropping the redo after the ring turned",
          3,
          { "1", "2", "3", "4", "5", "u", "u", "6", "7", "u", "u", "u", "u", "r", "r", "r", "r" },
          { 5, 4, 7, 6, 3, 0, 3, 6, 7, 0 } },
    };
    for (const auto& c : cases) {
        ChangeHistory history(c.limit);
        EXPECT_EQ(run(history, c.calls), c.results) << c.name;
    }
}

TEST(ChangeHistoryTest, HandsBackTheChangeAsRecorded)
{
    ChangeHistory history;
    const SceneChange removal { -3, 16777216, 0, 12, 34, 56, false, 4000000000u };
    history.record(removal);
    EXPECT_EQ(history.undo(), removal);
    EXPECT_EQ(history.redo(), removal);
}

TEST(ChangeHistoryTest, AHundredThousandStepsStayWithinTheirBound)
{
    const std::size_t limit = ChangeHistory::defaultLimit;
    ASSERT_EQ(limit, 100000u);
    // 20 bytes a change, as the README says.
    const std::size_t bound = limit * 20;
    ChangeHistory history;
    std::size_t largest = 0;
    const int recorded = 250000;
    for (int n = 1; n <= recorded; n++) {
        history.record(change(n));
        if (n == 10) {
            EXPECT_LE(history.storageBytes(), 64 * sizeof(SceneChange)) << "a short history takes little room";
        }
        largest = std::max(largest, history.storageBytes());
    }
    EXPECT_LE(largest, bound);
    EXPECT_EQ(history.undoableCount(), limit);

    // Back through every kept step, newest first, and no further.
    int expected = recorded;
    while (auto undone = history.undo()) {
        ASSERT_EQ(*undone, change(expected));
        expected--;
    }
    EXPECT_EQ(expected, recorded - static_cast<int>(limit));
    EXPECT_EQ(history.redoableCount(), limit);
    for (int n = expected + 1; n <= recorded; n++) {
        ASSERT_EQ(number(history.redo()), n);
    }
    EXPECT_EQ(history.redo(), std::nullopt);
    EXPECT_LE(history.storageBytes(), bound);
}

} // namespace
