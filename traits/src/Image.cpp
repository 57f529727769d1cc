#include <VostrelCommonTraits/Image.h>
#include <VostrelCore/ThrowRuntimeException.h>

#include <string>

namespace VostrelEngine::CommonTraits {

Image::Image(int width, int height)
    : width(width)
    , height(height)
{
    int count = width > 0 && height > 0 ? width * height : 0;
    pixels.reserve(count);
    for (int index = 0; index < count; index++) {
        pixels.push_back(std::make_shared<Color>(0, 0, 0, 255));
    }
}

int Image::getWidth()
{
    return width;
}

int Image::getHeight()
{
    return height;
}

bool Image::contains(int x, int y) const
{
    return x >= 0 && x < width && y >= 0 && y < height;
}

std::shared_ptr<Color> Image::getColorAtXY(int x, int y)
{
    if (!contains(x, y)) {
        VostrelCore::Utils::throwRuntimeException("Can't get color outside of image size");
    }
    return pixels[x + y * width];
}

void Image::setColorAtXY(std::shared_ptr<Color> color, int x, int y)
{
    if (!contains(x, y)) {
        VostrelCore::Utils::throwRuntimeException(
            "Can't set color outside of image size" + std::to_string(x) + " " + std::to_string(y));
    }
    pixels[x + y * width] = std::move(color);
}

} // namespace VostrelEngine::CommonTraits
