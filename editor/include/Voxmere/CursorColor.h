#pragma once

namespace Voxmere {

// A colour of the editor's palette, channels 0 to 255.
struct CursorColor {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const CursorColor&, const CursorColor&) = default;
};

} // namespace Voxmere
