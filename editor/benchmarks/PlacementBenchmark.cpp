// One placement and one removal by the use key, as the user makes them, beside blocks of 4,096, 32,768 and
// 262,144 cubes: the editor's main-thread work from the key's release to the frame that shows it, with a
// renderer that draws nothing. The scene line alone is timed beside it, since its text grows with the scene
// by nature; the rest of the work should not.

#include "../tests/EditorHarness.h"
#include "BenchmarkEditor.h"

#include <Voxmere/SceneAutosave.h>
#include <Voxmere/SceneSerializer.h>

#include <VoxmereStorage/SceneFile.h>

#include <VoxmereTesting/CoutToFile.h>
#include <VoxmereTesting/ScratchFolder.h>

#include <VostrelEngineGameToolkit/DrovikUtils.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>

namespace {

// An editor past its first frame, the cursor in cell (6, 0, 0), with a side by side by side block beyond
// the cursor from x = 8 on.
struct EditorBesideBlock {
    explicit EditorBesideBlock(int side)
    {
        harness.step();
        VoxmereTesting::toggleBlock(*harness.editor, 8, side);
        harness.step();
    }

    // The key goes down in one frame and up in the next, which places or removes.
    void pressAndReleaseUse()
    {
        harness.step({ .use = true });
        harness.step();
    }

    const VoxmereTesting::CoutToFile trace { "PlacementBenchmark.stdout.txt" };
    VoxmereTesting::EditorHarness harness;
};

void placementAndRemoval(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    EditorBesideBlock scene(side);
    for (auto _ : state) {
        scene.pressAndReleaseUse();
        scene.pressAndReleaseUse();
        state.PauseTiming();
        if (scene.harness.editor->sceneEditor->scene().size() != static_cast<std::size_t>(side) * side * side) {
            state.SkipWithError("the key did not place and remove one cube");
            break;
        }
        scene.harness.renderer->calls.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(placementAndRemoval)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// The same made by touching the on-screen button, which prints no scene line: all that is left is the work that
// must not grow with the scene.
void placementAndRemovalByTouch(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    EditorBesideBlock scene(side);
    for (auto _ : state) {
        for (int change = 0; change < 2; change++) {
            scene.harness.step({ .touches = { { 500, 200 } } });
            scene.harness.step();
        }
        state.PauseTiming();
        if (scene.harness.editor->sceneEditor->scene().size() != static_cast<std::size_t>(side) * side * side) {
            state.SkipWithError("the touches did not place and remove one cube");
            break;
        }
        scene.harness.renderer->calls.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(placementAndRemovalByTouch)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// The same, less the time its two scene lines take when written again right after.
void placementAndRemovalApartFromSceneLines(benchmark::State& state)
{
    EditorBesideBlock scene(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto started = Clock::now();
        scene.pressAndReleaseUse();
        scene.pressAndReleaseUse();
        const auto placed = Clock::now();
        scene.harness.editor->sceneSerializer->serialize();
        scene.harness.editor->sceneSerializer->serialize();
        const auto written = Clock::now();
        const std::chrono::duration<double> apart = (placed - started) - (written - placed);
        state.SetIterationTime(std::max(apart.count(), 0.0));
        scene.harness.renderer->calls.clear();
    }
}
BENCHMARK(placementAndRemovalApartFromSceneLines)
    ->Arg(16)
    ->Arg(32)
    ->Arg(64)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The same with the scene kept in a file, as "@PATH" keeps it: the block is opened from the file, and every
// change is handed to the saves, which run on a thread of their own.
void placementAndRemovalWithSceneFile(benchmark::State& state)
{
    const int side = static_cast<int>(state.range(0));
    const VoxmereTesting::ScratchFolder folder;
    const auto path = folder.path / "block.json";
    {
        std::ofstream file(path);
        file << "{\"cubes\": [";
        for (int x = 8; x < 8 + side; x++) {
            for (int y = 0; y < side; y++) {
                for (int z = 0; z < side; z++) {
                    file << (x > 8 || y > 0 || z > 0 ? ",[" : "[") << x << "," << y << "," << z << ",0,0,255]";
                }
            }
        }
        file << "]}\n";
    }
    const VoxmereTesting::CoutToFile trace("PlacementBenchmark.stdout.txt");
    auto sceneFile = std::make_shared<VoxmereStorage::SceneFile>(path);
    VoxmereTesting::EditorHarness harness;
    harness.settings.sceneFile = sceneFile;
    harness.settings.delegate
        = std::make_shared<Voxmere::SceneAutosave>(VostrelCore::Utils::Shortcuts::toNotNull(sceneFile));
    harness.settings.serializedScene = sceneFile->text();
    harness.step();
    harness.step();
    for (auto _ : state) {
        harness.step({ .use = true });
        harness.step();
        harness.step({ .use = true });
        harness.step();
        state.PauseTiming();
        if (harness.editor->sceneEditor->scene().size() != static_cast<std::size_t>(side) * side * side) {
            state.SkipWithError("the key did not place and remove one cube");
            break;
        }
        harness.renderer->calls.clear();
        state.ResumeTiming();
    }
    sceneFile->finish();
}
BENCHMARK(placementAndRemovalWithSceneFile)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// The two scene lines of one placement and removal.
void sceneLines(benchmark::State& state)
{
    EditorBesideBlock scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.harness.editor->sceneSerializer->serialize();
        scene.harness.editor->sceneSerializer->serialize();
    }
}
BENCHMARK(sceneLines)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
