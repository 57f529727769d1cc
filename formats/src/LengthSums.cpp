/*
 * Keeps piece lengths in a Fenwick tree, so that a prefix sum, a change and an append each take
 * logarithmic time. Slot n, counted from 1, sums the lowestBit(n) pieces that end with the n-th.
 */
#include <VoxmereFormats/LengthSums.h>

namespace VoxmereFormats {

namespace {

    std::size_t lowestBit(std::size_t value) { return value & (~value + 1); }

} // namespace

LengthSums::LengthSums(const std::vector<std::uint64_t>& lengths)
    : tree(lengths)
{
    // Going upwards, each slot is complete before its parent takes it in.
    for (std::size_t index = 1; index <= tree.size(); index++) {
        if (const std::size_t parent = index + lowestBit(index); parent <= tree.size()) {
            tree[parent - 1] += tree[index - 1];
        }
    }
}

std::uint64_t LengthSums::before(std::size_t piece) const
{
    std::uint64_t sum = 0;
    for (std::size_t index = piece; index > 0; index -= lowestBit(index)) {
        sum += tree[index - 1];
    }
    return sum;
}

void LengthSums::change(std::size_t piece, std::uint64_t length)
{
    // Unsigned arithmetic wraps, so a shorter length adds its difference all the same.
    const std::uint64_t difference = length - lengthOf(piece);
    for (std::size_t index = piece + 1; index <= tree.size(); index += lowestBit(index)) {
        tree[index - 1] += difference;
    }
}

void LengthSums::push(std::uint64_t length)
{
    // Slot 4 covers all four pieces: the new length plus before(3) - before(0).
    const std::size_t index = tree.size() + 1;
    tree.push_back(length + before(index - 1) - before(index - lowestBit(index)));
}

} // namespace VoxmereFormats
