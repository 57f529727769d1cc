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
    // A mesh for every model that holds cubes, in the scene's order of models, hidden ones too.
    static std::vector<ModelMesh> meshesOfModels(const VoxmereScene::Scene& scene);
    // A face for every visible cube side, none merged, each cube's after each other in the scene's order: a
    // surface without T-junctions. Where two cubes meet only along an edge, four faces end there, and tools
    // that pair faces along their edges, meeting a cube's own two first, pair those.
    static std::vector<Face> unitFaces(const VoxmereScene::Scene& scene);
};

} // namespace VoxmereFormats
