#pragma once

#include <VoxmereFormats/SceneReading.h>

#include <string_view>

namespace VoxmereFormats {

// MagicaVoxel's .vox files, versions 150 and 200, turned from z up to y up: every model of the file, placed
// once for each path of the scene graph that reaches it, by the translations and rotations on that path
// about MagicaVoxel's pivot; without a scene graph, the first model, the others being animation frames.
// Other chunks are skipped by their sizes.
class VoxReader {
public:
    // A file that is not a .vox file, ends early, holds a size, count, index or node that does not fit, or
    // a scene graph with a cycle, is refused with a std::runtime_error that says where. Cubes that cannot be
    // taken as written (colour index 0, a cell that an earlier cube fills) are left out with a note, and so
    // is what the scene cannot hold (other chunks, hidden flags, frames, instances as such).
    static SceneReading read(std::string_view bytes);
};

} // namespace VoxmereFormats
