// A 64 by 64 by 64 fill (262,144 cubes) in the real editor and OpenGL renderer (run it under
// scripts/with-display.sh): the fill key's step and the frame drawn after it, then the undo's step and its
// frame; and a 16 by 1 by 16 floor with the frame that shows it.

#include "BenchmarkEditor.h"

#include <VoxmereTesting/CoutToFile.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Fills the box from the cell in front of the camera to the far corner, as b there and f at the far corner do,
// and draws the frame; then takes the step back and draws again. Each half is timed on its own.
void fillAndUndo(benchmark::State& state, int width, int height, int depth)
{
    const VoxmereTesting::CoutToFile trace { "BoxFillFrameBenchmark.stdout.txt" };
    auto& controller = VoxmereTesting::realEditor();
    auto& editorController = *controller.editorController;
    const VoxmereScene::Cell corner { 6, 0, 0 };
    const VoxmereScene::Cell far { 6 + width - 1, height - 1, depth - 1 };
    const std::size_t cubes = static_cast<std::size_t>(width) * height * depth;
    editorController.tools.boxes.markCorner(corner);
    for (auto _ : state) {
        VoxmereTesting::runKeyAt(editorController, "f", far);
        controller.doStep();
        state.PauseTiming();
        if (editorController.sceneEditor->scene().size() != cubes) {
            state.SkipWithError("the fill did not place every cube");
        }
        state.ResumeTiming();
        VoxmereTesting::undoAndDraw(state, controller);
        state.PauseTiming();
        if (!editorController.sceneEditor->scene().empty()) {
            state.SkipWithError("the undo did not take every cube back");
        }
        state.ResumeTiming();
    }
}

// Argument 0: the fill and its frame; 1: the fill, its frame, the undo and its frame.
void block64(benchmark::State& state) { fillAndUndo(state, 64, 64, 64); }
BENCHMARK(block64)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void floor16(benchmark::State& state) { fillAndUndo(state, 16, 1, 16); }
BENCHMARK(floor16)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
