// The ground grid's part of one placement and one removal under a block of 4,096 and 32,768 cubes: the cube
// goes into the field one cell below the block, the grid follows it down, the cube leaves again and the grid
// follows it back up. Neither the cube's making nor any drawing is timed.

#include <Voxmere/CubeBuilder.h>
#include <Voxmere/Field3D.h>
#include <Voxmere/GroundGrid.h>

#include <VostrelEngineGameToolkit/DrovikObjectsContext.h>
#include <VostrelEngineGameToolkit/DrovikUtils.h>
#include <VostrelEngineGameToolkit/DrovikVector.h>

#include <VostrelCore/Objects.h>
#include <VostrelCore/SharedNotNullPointer.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using VostrelCore::Utils::Shortcuts::toNotNull;

std::shared_ptr<VostrelCore::Object> cubeAt(int x, int y, int z)
{
    auto cube = std::make_shared<Voxmere::CubeBuilder>()->makeCube(x, y, z, x % 2 * 255, y % 3 * 127, 255);
    auto position = DrovikUtils::getObjectPosition(cube);
    position->x = static_cast<float>(x);
    position->y = static_cast<float>(y);
    position->z = static_cast<float>(z);
    return cube;
}

void fillBlock(Voxmere::Field3D& field, int side)
{
    for (int x = 0; x < side; x++) {
        for (int y = 0; y < side; y++) {
            for (int z = 0; z < side; z++) {
                field.addCubeAtXYZ(cubeAt(x, y, z), x, y, z);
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
    Voxmere::Field3D field;
    fillBlock(field, side);
    const DrovikVector camera;
    grid.follow(camera, field);
    constexpr int below = -2;
    auto cube = cubeAt(0, below, 0);
    auto gridPosition = DrovikUtils::getObjectPosition(grid.grid);
    bool followed = true;
    for (auto _ : state) {
        field.addCubeAtXYZ(cube, 0, below, 0);
        grid.follow(camera, field);
        followed = followed && gridPosition->y == below;
        field.removeCubeAtXYZ(0, below, 0);
        grid.follow(camera, field);
        followed = followed && gridPosition->y == Voxmere::GroundGrid::highestPlane;
    }
    if (!followed) {
        state.SkipWithError("the grid did not follow the lowest cube down and back up");
    }
}
BENCHMARK(placementAndRemovalUnderBlock)->ArgName("side")->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
