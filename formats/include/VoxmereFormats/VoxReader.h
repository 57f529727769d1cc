#pragma once

#include <VoxmereFormats/SceneReading.h>

#include <string_view>

namespace VoxmereFormats {

// MagicaVoxel's .vox files, versions 150 and 200, turned from z up to y up: every object of the file (a shape's
// model under its transform) a model of the scene, with the transform's name and hidden flag, placed once for each
// path of the scene graph that reaches it, by the translations and rotations on that path about MagicaVoxel's
// pivot; without a scene graph, the first model, the others being animation frames.
class VoxReader {
public:
    // The name of the reading's other part that holds the file's bytes, when the file can be written back with
    // all that the scene does not hold (layers, materials, groups, render settings, notes, palette order, frames,
    // chunks of other kinds): VoxWriter then changes only the objects.
    static constexpr std::string_view keptFile = "MagicaVoxel file";

    // A file that is not a .vox file, ends early, holds a size, count, index or node that does not fit, or
    // a scene graph with a cycle, is refused with a std::runtime_error that says where. A file that cannot be
    // kept so (a model placed more than once, a model beyond 256 cells a side) is read with notes of what is
    // left out: cubes that cannot be taken as written (colour index 0, a cell that an earlier cube fills),
    // other chunks, hidden flags, frames, instances as such.
    static SceneReading read(std::string_view bytes);
};

} // namespace VoxmereFormats
