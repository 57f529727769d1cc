#pragma once

#include <VoxmereFormats/Scene.h>

#include <string>

namespace VoxmereFormats {

// The editor's scene text in its one layout: {"cubes": [[x,y,z,red,green,blue],...]} with no other white
// space, the cubes in scene order.
class JsonSceneWriter {
public:
    static std::string write(const Scene& scene);
};

} // namespace VoxmereFormats
