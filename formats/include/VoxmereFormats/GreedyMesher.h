#pragma once

#include <VoxmereFormats/Mesh.h>
#include <VoxmereScene/Scene.h>

namespace VoxmereFormats {

// The visible surface of a scene: only cube faces without a cube in front of them, and neighbouring faces of
// one colour in one plane merged into rectangles, each grown first along a row and then over the rows.
class GreedyMesher {
public:
    static Mesh mesh(const VoxmereScene::Scene& scene);
};

} // namespace VoxmereFormats
