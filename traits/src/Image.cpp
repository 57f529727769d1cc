/*
 * Stores an image as plain colour values and turns single pixels into shared objects on demand.
 * Both constructors end in the one that checks the number of values. Reads and writes of a pixel
 * check the bounds first, then make sure the object tables exist, then use the index x + y *
 * width.
 */
#include <VostrelCommonTraits/Image.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <string>
#include <utility>

namespace VostrelEngine::CommonTraits {

namespace {

    // Widens before multiplying, so large sizes don't overflow int. A zero or negative side counts
    // as no pixels.
    std::size_t pixelCount(int width, int height)
    {
        return width > 0 && height > 0 ? static_cast<std::size_t>(width) * static_cast<std::size_t>(height) : 0;
    }

} // namespace

Image::Image(int width, int height)
    : Image(width, height, std::vector<Color>(pixelCount(width, height), Color(0, 0, 0, 255)))
{
}

Image::Image(int width, int height, std::vector<Color> values)
    : width(width)
    , height(height)
    , values(std::move(values))
{
    // Reads the member, since the parameter of the same name has been moved from.
    if (this->values.size() != pixelCount(width, height)) {
        VostrelCore::Utils::throwRuntimeException("Can't make image of " + std::to_string(width) + " by "
                                                  + std::to_string(height) + " pixels from "
                                                  + std::to_string(this->values.size()) + " colours");
    }
}

int Image::getWidth() { return width; }

int Image::getHeight() { return height; }

void Image::throwOutside(const char* message) { VostrelCore::Utils::throwRuntimeException(message); }

void Image::holdObjects()
{
    if (pixels.empty()) {
        pixels.resize(values.size());
        held.resize(values.size());
    }
}

std::shared_ptr<Color> Image::getColorAtXY(int x, int y)
{
    checkInside(x, y, "Can't get color outside of image size");
    holdObjects();
    const std::size_t index = x + static_cast<std::size_t>(y) * width;
    // The flag decides, not the pointer: a stored null is held too and must not be replaced by the
    // old value.
    if (!held[index]) {
        pixels[index] = std::make_shared<Color>(values[index]);
        held[index] = true;
    }
    return pixels[index];
}

void Image::setColorAtXY(std::shared_ptr<Color> color, int x, int y)
{
    if (x < 0 || x >= width || y < 0 || y >= height) {
        VostrelCore::Utils::throwRuntimeException("Can't set color outside of image size" + std::to_string(x) + " "
                                                  + std::to_string(y));
    }
    holdObjects();
    const std::size_t index = x + static_cast<std::size_t>(y) * width;
    pixels[index] = std::move(color);
    held[index] = true;
}

} // namespace VostrelEngine::CommonTraits
