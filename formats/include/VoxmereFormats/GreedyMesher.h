#pragma once

#include <VoxmereFormats/Mesh.h>
#include <VoxmereScene/Scene.h>

#include <vector>

namespace VoxmereFormats {

// The visible surface of a scene: only cube faces without a cube in front of them, and neighbouring faces of
// one colour in one plane merged into rectangles, each grown first along a row and then over the rows.
class GreedyMesher {
public:
    static Mesh mesh(const VoxmereScene::Scene& scene);
    // The visible faces one a cube side, none merged, a cube's faces after each other in the scene's order:
    // a surface without T-junctions, so that an edge shared by two cubes that meet only there ends two faces
    // of each, and tools that pair faces along edges pair a cube's own two first.
    static std::vector<Face> unitFaces(const VoxmereScene::Scene& scene);
};

} // namespace VoxmereFormats
