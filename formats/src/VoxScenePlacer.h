#pragma once

#include "VoxFile.h"

#include <VoxmereFormats/SceneReading.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace VoxmereFormats {

// A model of the file as one model of the scene: the shape that shows it and the transform right above.
struct VoxObject {
    std::size_t model = 0;
    // None without a scene graph, or for a shape that no transform holds.
    std::optional<std::int32_t> transform;
    // The whole path's; none without a scene graph, where the model's cells are the scene's.
    std::optional<Placement> placement;
};

struct VoxPlacing {
    SceneReading reading;
    // The object of each of the scene's models, in the scene's order of models.
    std::vector<VoxObject> objects;
    // Every model is shown at most once and fits its cells, so that the file can be written back with only the
    // objects changed; the reading then has no notes of what the scene leaves out.
    bool keepable = false;
};

// Puts the models of a parsed file into one scene, each object a model of its own: every path of the scene
// graph places the model its shape shows, so a model that several shapes show, or a node that several parents
// hold, is placed once for each; without a scene graph, the first model stands alone, the others being frames.
class VoxScenePlacer {
public:
    // Throws std::runtime_error for a scene graph that does not fit: a missing node or model, a cycle, too many
    // paths or cubes.
    static VoxPlacing place(const VoxFile& file);
};

} // namespace VoxmereFormats
