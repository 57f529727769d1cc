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

    // Building in boxes (b, f, x and r with a box marked, h, c, v, m).
    // Marks the cursor's cell as a corner of the box.
    markBox,
    fillBox,
    // Removes the aimed cube, or with a box marked clears the box.
    removeAimed,
    // Paints the aimed cube, or with a box marked paints the box.
    paint,
    hollowBox,
    copyBox,
    paste,
    // Off, mirror across x, across z, off.
    cycleMirror,
};
