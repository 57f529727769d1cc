#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

// The scene writer's own layout, {"cubes": [[x,y,z,red,green,blue],...]} with nothing else but white space at the end,
// read without a JSON parser: a text that the writer wrote reads in one pass, and anything else is left to the parser.
// Such a text is its own compact JSON but for the space after "cubes":, so the loading log is cut from it.
class WrittenSceneText {
public:
    using Entry = std::array<int, 6>;

    // The text, when it is in the layout exactly and each value is one the reader takes as written: a whole
    // number without a leading zero or "-0", cells within the cell limit, channels from 0 to 255. Empty otherwise.
    static std::optional<WrittenSceneText> of(std::string_view text);

    std::vector<Entry> entries;
    // The "cubes" array as written, brackets included: [[x,y,z,red,green,blue],...].
    std::string_view cubes;

    // The entry as written, [x,y,z,red,green,blue], that starts at offset in cubes: 1 for the first, and for each
    // next one its size and a comma further on.
    std::string_view entryAt(std::size_t offset) const;
};

} // namespace VoxmereFormats
