#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VoxmereFormats {

// Lengths of pieces in a row and the sum of those before any piece, each read or changed in O(log n): a Fenwick
// tree, so that a text of a million pieces finds where one begins without adding up the others.
class LengthSums {
public:
    LengthSums() = default;
    // In O(n).
    explicit LengthSums(const std::vector<std::uint64_t>& lengths);

    std::size_t size() const { return tree.size(); }
    // The sum of the lengths of the pieces before this one; size() gives the sum of all.
    std::uint64_t before(std::size_t piece) const;
    std::uint64_t lengthOf(std::size_t piece) const { return before(piece + 1) - before(piece); }
    void change(std::size_t piece, std::uint64_t length);
    // A piece after the last.
    void push(std::uint64_t length);

private:
    // Entry i - 1 holds the sum of the lengths of pieces i - (i & -i) to i - 1.
    std::vector<std::uint64_t> tree;
};

} // namespace VoxmereFormats
