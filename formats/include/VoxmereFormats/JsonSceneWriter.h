#pragma once

#include <VoxmereFormats/SceneReading.h>
#include <VoxmereScene/Scene.h>

#include <span>
#include <string>

namespace VoxmereFormats {

// The editor's scene text in its one layout: {"cubes": [[x,y,z,red,green,blue],...]} with no other white
// space, the cubes of every model in scene order, and for a scene of several models or of one named, hidden or
// moved, its models in members of their own after "cubes".
class JsonSceneWriter {
public:
    static std::string write(const VoxmereScene::Scene& scene);
    // With the other members of the top-level object after "cubes", each as ", KEY: VALUE" as read.
    static std::string write(const VoxmereScene::Scene& scene, std::span<const OtherPart> otherMembers);
    // The cubes alone, already in order, one a cell, without building a scene of them: the scene line.
    static std::string write(std::span<const VoxmereScene::Cube> cubes);
};

} // namespace VoxmereFormats
