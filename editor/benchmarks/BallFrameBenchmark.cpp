// A ball of radius 32 (a box of 65 by 65 by 65, 143,761 cubes) in the real editor and OpenGL renderer (run it
// under scripts/with-display.sh): the ellipsoid key's step with the frame drawn after it; the undo is untimed.

#include "BenchmarkEditor.h"

#include <VoxmereTesting/CoutToFile.h>

#include <benchmark/benchmark.h>

namespace {

void ball32(benchmark::State& state)
{
    const VoxmereTesting::CoutToFile trace { "BallFrameBenchmark.stdout.txt" };
    auto& controller = VoxmereTesting::realEditor();
    auto& editorController = *controller.editorController;
    const VoxmereScene::Cell far { 6 + 64, 64, 64 };
    editorController.tools.boxes.markCorner({ 6, 0, 0 });
    for (auto _ : state) {
        VoxmereTesting::runKeyAt(editorController, "o", far);
        controller.doStep();
        state.PauseTiming();
        if (editorController.sceneEditor->scene().size() != 143761) {
            state.SkipWithError("the ball does not hold the cells it should");
        }
        editorController.sceneEditor->undo();
        controller.doStep();
        state.ResumeTiming();
    }
}
BENCHMARK(ball32)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
