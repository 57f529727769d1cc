/*
 * Compares the running sums of a list of lengths with plain addition over an ordinary vector. One
 * test builds the sums from a whole list, the other grows and changes them step by step, doing the
 * same to the vector, and both check every position through expectSums.
 */
#include <VoxmereFormats/LengthSums.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace {

using VoxmereFormats::LengthSums;

void expectSums(const LengthSums& sums, const std::vector<std::uint64_t>& lengths, int step)
{
    ASSERT_EQ(sums.size(), lengths.size()) << "step " << step;
    // Goes one past the last piece, where the sum is the total of all lengths; with no pieces,
    // only the 0 before piece 0 is checked.
    for (std::size_t piece = 0; piece <= lengths.size(); piece++) {
        ASSERT_EQ(sums.before(piece), std::accumulate(lengths.begin(), lengths.begin() + piece, std::uint64_t { 0 }))
            << "step " << step << ", piece " << piece;
    }
}

// Every size from none to 33 pieces, so that every shape of the tree's ranges is built.
TEST(LengthSums, MadeFromLengthsSumsThoseBeforeEachPiece)
{
    for (std::size_t size = 0; size <= 33; size++) {
        std::vector<std::uint64_t> lengths(size);
        for (std::size_t piece = 0; piece < size; piece++) {
            lengths[piece] = piece * 7 % 13 + 1;
        }
        expectSums(LengthSums(lengths), lengths, static_cast<int>(size));
    }
}

TEST(LengthSums, PushesAndChangesKeepEverySumAsAPlainAdditionGivesIt)
{
    std::mt19937 random(7);
    LengthSums sums;
    std::vector<std::uint64_t> lengths;
    for (int step = 0; step < 600; step++) {
        // The first step must push, as there is no piece to change yet.
        if (lengths.empty() || random() % 3 == 0) {
            lengths.push_back(random() % 50);
            sums.push(lengths.back());
        } else {
            const std::size_t piece = random() % lengths.size();
            // Shorter as often as longer, and now and then none.
            lengths[piece] = random() % 4 == 0 ? 0 : random() % 50;
            sums.change(piece, lengths[piece]);
        }
        // Also shows that a change to another piece left the last one's length alone.
        ASSERT_EQ(sums.lengthOf(lengths.size() - 1), lengths.back()) << "step " << step;
        expectSums(sums, lengths, step);
    }
}

} // namespace
