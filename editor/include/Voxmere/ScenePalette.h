#pragma once

#include <VoxmereScene/Color.h>
#include <VoxmereScene/Scene.h>
#include <VoxmereScene/SceneChange.h>
#include <VoxmereScene/SceneFollower.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Voxmere {

// The colours the scene's cubes use, counted as the scene changes, so that showing them walks no cube.
class ScenePalette : public VoxmereScene::SceneFollower {
public:
    // Each colour once, by its 0xRRGGBB.
    std::vector<VoxmereScene::Color> colors() const;

    void sceneDidTake(const VoxmereScene::Scene& scene, const std::vector<VoxmereScene::SceneChange>& taken,
                      Taking taking) override;
    void sceneWasReplaced(const VoxmereScene::Scene& scene) override;

private:
    void count(const VoxmereScene::Color& color, bool added);

    std::map<std::uint32_t, std::size_t> cubesOfColor;
};

} // namespace Voxmere
