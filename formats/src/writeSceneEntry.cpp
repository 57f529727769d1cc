/*
 * Formats a cube as a bracketed list of six numbers, writing a comma after each and then turning
 * the last comma into the closing bracket.
 */
#include "writeSceneEntry.h"

#include <charconv>

namespace VoxmereFormats {

char* writeSceneEntry(char* at, const VoxmereScene::Cube& cube)
{
    *at++ = '[';
    for (const int value : { cube.cell.x, cube.cell.y, cube.cell.z, int { cube.color.red }, int { cube.color.green },
                             int { cube.color.blue } }) {
        at = std::to_chars(at, at + 11, value).ptr;
        *at++ = ',';
    }
    at[-1] = ']';
    return at;
}

} // namespace VoxmereFormats
