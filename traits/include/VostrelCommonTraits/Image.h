#pragma once

#include <VostrelCommonTraits/Color.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace VostrelEngine::CommonTraits {

// Rows of colours from y = 0 down. Pixels hold shared colour objects: a pixel shows later changes of the
// colour object that was stored in it. A pixel becomes an object only once it is asked for or stored, so a
// whole frame can be made and compared without an object per pixel.
class Image {
public:
    // Every pixel starts as its own opaque black.
    Image(int width, int height);
    // The pixels' channels row after row from y = 0, each pixel its own colour; throws unless there are
    // width times height of them.
    Image(int width, int height, std::vector<Color> values);

    int getWidth();
    int getHeight();
    std::shared_ptr<Color> getColorAtXY(int x, int y);
    void setColorAtXY(std::shared_ptr<Color> color, int x, int y);
    // The channels that pixel (x, y) shows now, null for a pixel that holds no colour; valid until the
    // pixel is next stored or asked for.
    // Inline: a comparison of whole frames asks for every pixel.
    const Color* colorValueAtXY(int x, int y)
    {
        checkInside(x, y, "Can't get color outside of image size");
        const std::size_t index = x + static_cast<std::size_t>(y) * width;
        if (!pixels.empty() && held[index]) {
            return pixels[index].get();
        }
        return &values[index];
    }

private:
    void checkInside(int x, int y, const char* message) const
    {
        if (x < 0 || x >= width || y < 0 || y >= height) {
            throwOutside(message);
        }
    }
    [[noreturn]] static void throwOutside(const char* message);
    void holdObjects();

    int width;
    int height;
    std::vector<Color> values;
    // Empty until the first pixel becomes an object; then one entry a pixel, used where held is set.
    std::vector<std::shared_ptr<Color>> pixels;
    std::vector<bool> held;
};

} // namespace VostrelEngine::CommonTraits
