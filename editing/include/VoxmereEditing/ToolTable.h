#pragma once

#include <VoxmereEditing/ToolContext.h>
#include <VoxmereEditing/ToolOutcome.h>
#include <VoxmereEditing/ToolState.h>

#include <string>
#include <vector>

namespace VoxmereEditing {

// Every command of the editor, one row each, in the order the controls' help lists them. A row answers the keys
// it names ("b", "Shift+t", "Ctrl+z", "F1"); its help line is shown on F1 and by --help. Rows without keys are
// the keys that the camera controls and the editor read themselves (held keys, the wheel, touches), listed for
// the help; the placement's row acts on the use key's or the button's release.
class ToolTable {
public:
    using Action = ToolOutcome (*)(const ToolContext& context, ToolState& state);

    struct Row {
        std::vector<std::string> keys;
        // Empty for a row whose keys another row's help line names.
        std::string helpKeys;
        std::string help;
        // Null for keys read elsewhere.
        Action action = nullptr;
        // Runs again every frame while its key is held, after the frame it went down in.
        bool repeatsWhileHeld = false;
    };

    static const std::vector<Row>& rows();
    // The row of the key; a key with Shift that no row names falls back to the key without it. Null when none.
    static const Row* forKey(const std::string& key);
    // Placing or removing a cube at the cursor.
    static const Row& placement();
    // The help lines, in order.
    static std::vector<std::pair<std::string, std::string>> helpLines();

    // Runs the row's tool, and for an edit, in this one place: the mirror image joined in (cells beyond the limit
    // left out), the cap of a fill counted over both, the colours kept as the file keeps them, the changes that
    // do nothing dropped, and the line counting the rest.
    static ToolOutcome run(const Row& row, const ToolContext& context, ToolState& state);
};

} // namespace VoxmereEditing
