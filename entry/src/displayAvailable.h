#pragma once

// Whether SDL's video reaches a screen. Without a usable X display SDL falls back to a driver that draws
// offscreen or nowhere (its offscreen and dummy drivers), and an interactive run would go on without a window.
bool displayAvailable();
