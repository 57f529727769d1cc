#pragma once

#include <VoxmereScene/Scene.h>

#include <string>
#include <vector>

namespace VoxmereFormats {

struct QbWriting {
    std::string bytes;
    // What the file could not take as the scene has it: names cut to the 255 bytes a matrix's name holds,
    // hidden models. (A model's translation is not kept either: its cubes stand in the scene's cells, which the
    // matrix keeps.)
    std::vector<std::string> notes;
};

// A Qubicle .qb file: a matrix for every model, named as the model, placed at the lowest corner of its cubes and
// just large enough to hold them (one empty voxel at the model's translation for a model without cubes); colours
// red first, left-handed, run-length compressed, so that a model whose cubes lie far apart takes few bytes.
class QbWriter {
public:
    static QbWriting write(const VoxmereScene::Scene& scene);
};

} // namespace VoxmereFormats
