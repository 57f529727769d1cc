#pragma once

#include <string>
#include <vector>

namespace Voxmere {

// A button of the tools panel: pressing it presses its key, so that it runs the key's row of the tool table.
struct ToolButton {
    // As the input controller names it ("b", "Ctrl+z", "F12").
    std::string key;
    // The key as the help writes it ("B", "Ctrl+Z").
    std::string keyText;
    // What the row does, the part of its help line that is this key's.
    std::string label;

    // One for each key row of the tool table that acts, in its order; the colour keys are the colours panel's.
    static std::vector<ToolButton> ofToolTable();
};

} // namespace Voxmere
