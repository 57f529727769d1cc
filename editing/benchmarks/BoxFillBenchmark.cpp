// A 64 by 64 by 64 fill (262,144 cubes) as one step: the step worked out and made in the scene, and the step
// taken back again; the same fill with the mirror on; and a clear of that block through a box far larger than
// the scene.

#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/Mirror.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using VoxmereEditing::Box;
using VoxmereScene::Scene;
using VoxmereScene::SceneChange;

const Box block({ 0, 0, 0 }, { 63, 63, 63 });
constexpr VoxmereScene::Color blue { 0, 0, 255 };

void make(Scene& scene, const std::vector<SceneChange>& step)
{
    for (const SceneChange& change : step) {
        scene.remove(change.cell);
        if (change.after) {
            scene.place({ change.cell, *change.after });
        }
    }
}

void takeBack(Scene& scene, const std::vector<SceneChange>& step)
{
    for (auto change = step.rbegin(); change != step.rend(); change++) {
        scene.remove(change->cell);
        if (change->before) {
            scene.place({ change->cell, *change->before });
        }
    }
}

void fillBlock(benchmark::State& state)
{
    for (auto _ : state) {
        Scene scene;
        const auto step = VoxmereEditing::fillBox(scene, block, blue);
        make(scene, step);
        benchmark::DoNotOptimize(scene.size());
        state.PauseTiming();
        takeBack(scene, step);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * block.volume());
}
BENCHMARK(fillBlock)->Unit(benchmark::kMillisecond);

void undoBlockFill(benchmark::State& state)
{
    Scene scene;
    const auto step = VoxmereEditing::fillBox(scene, block, blue);
    for (auto _ : state) {
        state.PauseTiming();
        make(scene, step);
        state.ResumeTiming();
        takeBack(scene, step);
        benchmark::DoNotOptimize(scene.size());
    }
    state.SetItemsProcessed(state.iterations() * block.volume());
}
BENCHMARK(undoBlockFill)->Unit(benchmark::kMillisecond);

void mirroredBlockFill(benchmark::State& state)
{
    const VoxmereEditing::Mirror mirror(VoxmereEditing::MirrorAxis::x, { -1, 0, 0 });
    const Scene scene;
    for (auto _ : state) {
        const auto step = VoxmereEditing::Mirror::join(VoxmereEditing::fillBox(scene, block, blue),
                                                       VoxmereEditing::fillBox(scene, mirror.reflect(block), blue));
        benchmark::DoNotOptimize(step.data());
    }
    state.SetItemsProcessed(state.iterations() * block.volume() * 2);
}
BENCHMARK(mirroredBlockFill)->Unit(benchmark::kMillisecond);

void clearThroughAHugeBox(benchmark::State& state)
{
    Scene scene;
    make(scene, VoxmereEditing::fillBox(scene, block, blue));
    const Box huge({ -1000000, -1000000, -1000000 }, { 1000000, 1000000, 1000000 });
    for (auto _ : state) {
        const auto step = VoxmereEditing::clearBox(scene, huge);
        benchmark::DoNotOptimize(step.data());
    }
    state.SetItemsProcessed(state.iterations() * scene.size());
}
BENCHMARK(clearThroughAHugeBox)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
