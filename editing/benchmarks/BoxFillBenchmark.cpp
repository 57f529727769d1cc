// A 64 by 64 by 64 fill (262,144 cubes) as one step of the scene editor: the step worked out and made, and
// the step taken back again; the same fill with the mirror on; and a clear of that block through a box far larger than
// the scene.

#include <VoxmereEditing/BoxEdits.h>
#include <VoxmereEditing/Mirror.h>
#include <VoxmereEditing/SceneEditor.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using VoxmereEditing::Box;
using VoxmereScene::Scene;

// Both corners count, so 0 to 63 makes 64 cells along each axis.
const Box block({ 0, 0, 0 }, { 63, 63, 63 });
constexpr VoxmereScene::Color blue { 0, 0, 255 };

void fillBlock(benchmark::State& state)
{
    for (auto _ : state) {
        // Each round needs a new editor, since fillBox makes changes for free cells only: a second
        // fill of the same scene would be an empty step.
        VoxmereEditing::SceneEditor editor;
        editor.apply(VoxmereEditing::fillBox(editor.scene(), block, blue));
        benchmark::DoNotOptimize(editor.scene().size());
        // The scene is emptied off the clock, so the editor destroyed at the end of the round no
        // longer has a full scene to free.
        state.PauseTiming();
        editor.undo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * block.volume());
}
BENCHMARK(fillBlock)->Unit(benchmark::kMillisecond);

void undoBlockFill(benchmark::State& state)
{
    VoxmereEditing::SceneEditor editor;
    editor.apply(VoxmereEditing::fillBox(editor.scene(), block, blue));
    for (auto _ : state) {
        editor.undo();
        benchmark::DoNotOptimize(editor.scene().size());
        // Undo needs a step to take back, so the fill is made again, untimed, for the next round.
        state.PauseTiming();
        editor.redo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * block.volume());
}
BENCHMARK(undoBlockFill)->Unit(benchmark::kMillisecond);

void mirroredBlockFill(benchmark::State& state)
{
    // The plane lies one cell beside the block: x = 0 reflects to -2 and x = 63 to -65. The two
    // fills share no cell, so the join drops nothing and a round yields 524,288 changes.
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
    VoxmereEditing::SceneEditor editor;
    editor.apply(VoxmereEditing::fillBox(editor.scene(), block, blue));
    const Scene& scene = editor.scene();
    // About 8 × 10^18 cells against 262,144 cubes, so the cubes are found by going through the
    // scene. The step is never applied, so each round finds them all again.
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
