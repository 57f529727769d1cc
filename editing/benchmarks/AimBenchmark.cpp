// Finding the aimed cell in a block of 64 by 64 by 64 cubes (262,144), looking at it from outside along a
// slant, so that the line walks empty cells before it meets a face, and past it, where nothing is met and
// the line walks its whole reach. The scene's filling is not timed.

#include <VoxmereEditing/Aim.h>

#include <benchmark/benchmark.h>

namespace {

using VoxmereEditing::Aim;

constexpr int side = 64;

const VoxmereScene::Scene& block()
{
    static const VoxmereScene::Scene scene = [] {
        VoxmereScene::Scene filled;
        for (int x = 0; x < side; x++) {
            for (int y = 0; y < side; y++) {
                for (int z = 0; z < side; z++) {
                    filled.place({ { x, y, z }, { static_cast<std::uint8_t>(x * 4), 128, 255 } });
                }
            }
        }
        return filled;
    }();
    return scene;
}

void aimAtTheBlock(benchmark::State& state)
{
    const auto& scene = block();
    const Aim::Vector from { -40.3, 80.7, -30.1 };
    const Aim::Vector direction { 1, -0.9, 0.8 };
    for (auto _ : state) {
        benchmark::DoNotOptimize(Aim::find(scene, from, direction, -1));
    }
    state.counters["cubes"] = static_cast<double>(scene.size());
}
BENCHMARK(aimAtTheBlock)->Unit(benchmark::kMicrosecond);

// Nothing within reach: the longest walk there is.
void aimPastTheBlock(benchmark::State& state)
{
    const auto& scene = block();
    const Aim::Vector from { -10.5, 90.5, -10.5 };
    const Aim::Vector direction { -1, 0.3, -0.7 };
    for (auto _ : state) {
        benchmark::DoNotOptimize(Aim::find(scene, from, direction, -1));
    }
    state.counters["cubes"] = static_cast<double>(scene.size());
}
BENCHMARK(aimPastTheBlock)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
