// The ground grid's part of one placement and one removal under a block of 4,096 and 32,768 cubes: the cube
// goes into the scene one cell below the block, the grid follows it down, the cube leaves again and the grid
// follows it back up. No drawing is timed.

#include <Voxmere/GroundGrid.h>

#include <VoxmereScene/Scene.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/Objects.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

using VostrelCore::Utils::Shortcuts::toNotNull;

VoxmereScene::Cube cubeAt(int x, int y, int z)
{
    return { { x, y, z },
             { static_cast<std::uint8_t>(x % 2 * 255), static_cast<std::uint8_t>((y % 3 + 3) % 3 * 127), 255 } };
}

void fillBlock(VoxmereScene::Scene& scene, int side)
{
    for (int x = 0; x < side; x++) {
        for (int y = 0; y < side; y++) {
            for (int z = 0; z < side; z++) {
                scene.place(cubeAt(x, y, z));
            }
        }
    }
}

void placementAndRemovalUnderBlock(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    auto context = std::make_shared<DrovikObjectsContext>();
    context->setObjects(std::make_shared<VostrelCore::Objects>());
    Voxmere::GroundGrid grid(toNotNull(context));
    VoxmereScene::Scene scene;
    fillBlock(scene, side);
    const DrovikVector camera;
    grid.follow(camera, scene);
    constexpr int below = -2;
    auto cube = cubeAt(0, below, 0);
    auto gridPosition = DrovikUtils::getObjectPosition(grid.grid);
    bool followed = true;
    for (auto _ : state) {
        scene.place(cube);
        grid.follow(camera, scene);
        followed = followed && gridPosition->y == below;
        scene.remove(cube.cell);
        grid.follow(camera, scene);
        followed = followed && gridPosition->y == Voxmere::GroundGrid::highestPlane;
    }
    if (!followed) {
        state.SkipWithError("the grid did not follow the lowest cube down and back up");
    }
}
BENCHMARK(placementAndRemovalUnderBlock)->ArgName("side")->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
