#pragma once

// Commands that act once per key press, on the key going down, rather than while a key is held.
enum class DrovikShortcut {
    undo,
    redo,
    // Shows or hides the ground grid.
    toggleGrid,
    // Turns the shading of cube corners off or on again.
    toggleCornerShading,
    // Saves the scene as a picture, without the view aids; with them, as the window shows it.
    picture,
    pictureWithViewAids,
    // Shows the controls.
    help,

    // Aiming at faces and choosing colours.
    toggleAim,
    // Removes the cube aimed at, or the one in the cursor cell.
    removeAimed,
    // Takes the colour of that cube.
    pickColor,
    // Gives that cube the current colour.
    paint,
    // Opens the entry for a typed colour; the input controller then types every key into it.
    openColorEntry,
    // The palette's eight entries, then the picked or typed colour.
    color1,
    color2,
    color3,
    color4,
    color5,
    color6,
    color7,
    color8,
    color9,

    // Building in boxes (b, f, h, c, v, m; x and r act on the box while one is marked).
    // Marks the cursor's cell as a corner of the box.
    markBox,
    fillBox,
    hollowBox,
    copyBox,
    paste,
    // Off, mirror across x, across z, off.
    cycleMirror,
};
