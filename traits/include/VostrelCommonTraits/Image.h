#pragma once

#include <VostrelCommonTraits/Color.h>

#include <memory>
#include <vector>

namespace VostrelEngine::CommonTraits {

// Rows of colours from y = 0 down. Pixels hold shared colour objects: a pixel shows later changes of the
// colour object that was stored in it.
class Image {
public:
    // Every pixel starts as its own opaque black.
    Image(int width, int height);

    int getWidth();
    int getHeight();
    std::shared_ptr<Color> getColorAtXY(int x, int y);
    void setColorAtXY(std::shared_ptr<Color> color, int x, int y);

private:
    bool contains(int x, int y) const;

    int width;
    int height;
    std::vector<std::shared_ptr<Color>> pixels;
};

} // namespace VostrelEngine::CommonTraits
