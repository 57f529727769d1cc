#pragma once

#include <memory>
#include <string>

namespace VostrelEngine::CommonTraits {

class Color {
public:
    // Inline: a screenshot makes one for every pixel of the window.
    Color(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha)
        : red(red)
        , green(green)
        , blue(blue)
        , alpha(alpha)
    {
    }

    bool isEqualTo(std::shared_ptr<Color> other);
    // "red: R green: G blue: B alpha: A"
    std::string asString();

    unsigned char red;
    unsigned char green;
    unsigned char blue;
    unsigned char alpha;
};

} // namespace VostrelEngine::CommonTraits
