#pragma once

#include <VoxmereFormats/SceneReading.h>

#include <string_view>

namespace VoxmereFormats {

// MagicaVoxel's .vox files, versions 150 and 200: every model of the file, placed by the scene graph's
// translations and rotations when there is one, turned from z up to y up. Chunks it does not know are
// skipped by their sizes.
class VoxReader {
public:
    // A file that is not a .vox file, ends early, or holds a size, count, index or node that does not fit,
    // is refused with a std::runtime_error that says where. Cubes that cannot be taken as written (colour
    // index 0, a cell that an earlier cube fills) are left out with a note.
    static SceneReading read(std::string_view bytes);
};

} // namespace VoxmereFormats
