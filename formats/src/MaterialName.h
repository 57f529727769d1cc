#pragma once

#include <VoxmereScene/Color.h>

#include <cstdio>
#include <string>

namespace VoxmereFormats {

// "colour_rrggbb", the name of the material of a colour in every mesh format.
inline std::string materialName(VoxmereScene::Color color)
{
    char name[16];
    std::snprintf(name, sizeof name, "colour_%06x", static_cast<unsigned>(color.rgb()));
    return name;
}

} // namespace VoxmereFormats
