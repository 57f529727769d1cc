// Blocks of 4,096 and 32,768 cubes in the real editor, its objects context and the OpenGL renderer (run it
// under scripts/with-display.sh): the heap and resident memory each cube takes, split into the cube's own
// objects and what the scene and the renderer keep for it, and the main-thread work of one placement in
// the block (the cube made and mirrored, the scene line written), without the frame that draws it.

#include "BenchmarkEditor.h"

#include <Voxmere/CubeBuilder.h>
#include <Voxmere/SceneSerializer.h>

#include <VoxmereTesting/CoutToFile.h>
#include <VoxmereTesting/ProcessMemory.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using VoxmereTesting::liveHeapBytes;
using VoxmereTesting::residentBytes;

// Places the cubes of a side by side by side block in front of the camera, or removes them again, and takes
// the step after it.
void toggleBlock(Voxmere::MainGameController& controller, int side)
{
    VoxmereTesting::toggleBlock(*controller.editorController, 6, side);
    controller.doStep();
}

// The editor with a block placed while it lasts, its trace going to a file.
struct EditorWithBlock {
    explicit EditorWithBlock(int side)
        : side(side)
    {
        toggleBlock(controller, side);
    }
    ~EditorWithBlock() { toggleBlock(controller, side); }

    const VoxmereTesting::CoutToFile trace { "BigSceneBenchmark.stdout.txt" };
    Voxmere::MainGameController& controller = VoxmereTesting::realEditor();
    Voxmere::EditorController& editorController = *controller.editorController;
    const int side;
};

void bytesPerCube(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const double cubes = static_cast<double>(side) * side * side;
    const VoxmereTesting::CoutToFile trace("BigSceneBenchmark.stdout.txt");
    auto& controller = VoxmereTesting::realEditor();
    for (auto _ : state) {
        const double heapBeforeObjects = liveHeapBytes();
        std::vector<std::shared_ptr<VostrelCore::Object>> built;
        for (int index = 0; index < static_cast<int>(cubes); index++) {
            built.push_back(std::make_shared<Voxmere::CubeBuilder>()->makeCube(index, 0, 0, index % 2 * 255, 0, 255));
        }
        state.counters["cube_objects_heap_B"] = (liveHeapBytes() - heapBeforeObjects) / cubes;
        built.clear();

        const double heapBefore = liveHeapBytes();
        const double residentBefore = residentBytes();
        toggleBlock(controller, side);
        state.counters["placed_heap_B"] = (liveHeapBytes() - heapBefore) / cubes;
        state.counters["placed_resident_B"] = (residentBytes() - residentBefore) / cubes;
        toggleBlock(controller, side);
    }
}
BENCHMARK(bytesPerCube)->Arg(16)->Arg(32)->Iterations(1)->Unit(benchmark::kSecond);

void placementInBlock(benchmark::State& state)
{
    const EditorWithBlock scene(static_cast<int>(state.range(0)));
    auto& editorController = scene.editorController;
    for (auto _ : state) {
        // A free cell beside the block, taken and given back, so every round places one cube.
        editorController.sceneEditor->apply({ { { 5, 0, 0 }, std::nullopt, VoxmereScene::Color { 255, 0, 0 } } });
        state.PauseTiming();
        editorController.removeOrAddCubeAt(5, 0, 0, 255, 0, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(placementInBlock)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// The part of a placement that writes the scene line, after a removal as after a placement.
void sceneLineOfBlock(benchmark::State& state)
{
    const EditorWithBlock scene(static_cast<int>(state.range(0)));
    auto& editorController = scene.editorController;
    for (auto _ : state) {
        state.PauseTiming();
        editorController.removeOrAddCubeAt(5, 0, 0, 255, 0, 0);
        state.ResumeTiming();
        editorController.sceneSerializer->serialize();
    }
}
BENCHMARK(sceneLineOfBlock)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
