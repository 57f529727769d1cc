#pragma once

namespace Pelmo {

// Something drawn over every frame after the scene and its overlays, into the frame that is shown and kept for
// pictures, with its own GL state: a layer of controls drawn by a toolkit of its own.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;

    // While shown, every frame is drawn, since the layer may change without the scene changing.
    virtual bool shown() const = 0;
    virtual void draw() = 0;
};

} // namespace Pelmo
