#pragma once

#include <VoxmereFormats/SceneReading.h>

#include <cstdint>
#include <string_view>

namespace VoxmereFormats {

// Qubicle's .qb files, y up as ours: every matrix a model of its own with the matrix's name, its cells placed
// from the matrix's position. Colours stored red first or blue first, both z-axis orientations (the left-handed
// as it stands, the right-handed with z mirrored, as goxel reads them) and the run-length compressed form are
// read; a voxel of alpha 0 is empty, any other alpha (the visibility mask among them) a cube.
class QbReader {
public:
    // As many as a full .vox model of 256 cubes a side.
    static constexpr std::int64_t cubeLimit = std::int64_t { 1 } << 24;

    // A file that ends early, or holds a flag, count or size that does not fit, or more than mostCubes cubes,
    // is refused with a std::runtime_error that names the matrix and the place, before anything of that size
    // is made. Voxels that fall into cells an earlier matrix fills are left out with a note.
    static SceneReading read(std::string_view bytes, std::int64_t mostCubes);
    static SceneReading read(std::string_view bytes) { return read(bytes, cubeLimit); }
};

} // namespace VoxmereFormats
