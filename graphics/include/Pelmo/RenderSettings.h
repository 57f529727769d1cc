#pragma once

namespace Pelmo {

// How a run draws, decided once when it starts and handed to whatever draws. The defaults are the renderer's
// at the start: flat faces, every frame kept, no view aids.
struct RenderSettings {
    // Faces of batched boxes drawn brighter or darker by the way they face, so that shapes read as solid.
    bool shadesFaces = false;
    // Corners of box faces darkened by their cornerOcclusion, so that creases and corners between cubes show.
    bool shadesCorners = false;
    // Every frame kept for takeScreenshot; keeping reads each frame back.
    bool keepsFrames = true;
    // The editor's grid, palette strip, status line and help, drawn over the scene.
    bool showsViewAids = false;

    bool operator==(const RenderSettings&) const = default;
};

} // namespace Pelmo
