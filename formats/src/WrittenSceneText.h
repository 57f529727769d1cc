#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace VoxmereFormats {

// The scene writer's own layout, {"cubes": [[x,y,z,red,green,blue],...]} with nothing else but white space at the end,
// read without a JSON parser: a text that the writer wrote reads in one pass, and anything else is left to the parser.
class WrittenSceneText {
public:
    using Entry = std::array<int, 6>;

    // Every entry, when the text is in the layout exactly and each value is one the reader takes as written:
    // a whole number without a leading zero or "-0", cells within the cell limit, channels from 0 to 255.
    // Empty otherwise.
    static std::optional<std::vector<Entry>> entries(std::string_view text);
};

} // namespace VoxmereFormats
