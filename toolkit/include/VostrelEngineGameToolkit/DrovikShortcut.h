#pragma once

// Commands that act once per key press, on the key going down, rather than while a key is held.
enum class DrovikShortcut {
    undo,
    redo,
    // Shows or hides the ground grid.
    toggleGrid,
    picture,
    // Shows the controls.
    help,
};
